// Bounded reading and writing of little-endian binary data. Bytes travel as std::string and string_view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Reads fields in order. A read past the end gives 0 or an empty text and makes ok() false for good, so a
// parser reads its whole record and asks once. Only a format whose tail is optional may ignore ok().
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    int8_t i8();
    int16_t i16();
    int32_t i32();
    int64_t i64();
    float f32();
    double f64();
    std::string_view bytes(size_t count);
    // A field of `width` bytes, up to its first zero byte.
    std::string text(size_t width);
    // A length byte followed by a field of `width` bytes; the length is bounded by the field.
    std::string countedText(size_t width);
    std::string_view rest();

    ByteReader& skip(size_t count);
    ByteReader& seek(size_t offset);
    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }
    bool ok() const { return ok_; }

private:
    std::string_view bytes_;
    size_t offset_ = 0;
    bool ok_ = true;
};

// Appends fields in order; the counterpart of ByteReader.
class ByteWriter {
public:
    ByteWriter& u8(uint8_t value);
    ByteWriter& u16(uint16_t value);
    ByteWriter& u32(uint32_t value);
    ByteWriter& u64(uint64_t value);
    ByteWriter& i32(int32_t value);
    ByteWriter& f32(float value);
    ByteWriter& f64(double value);
    ByteWriter& bytes(std::string_view value);
    // Cut or padded with zeros to `width` bytes.
    ByteWriter& text(std::string_view value, size_t width);
    ByteWriter& countedText(std::string_view value, size_t width);
    ByteWriter& zeros(size_t count);
    // Zeros up to `offset`; nothing when that many bytes are written already.
    ByteWriter& padTo(size_t offset);

    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

// What a record list does with a record that runs past the end of the body.
enum class CutRecord {
    RefusesList,  // the whole list is refused, and so is a short or negative count
    EndsList,     // the whole entries before it stand
    KeptAsRest,   // what is left of the body stands as the last record
};
struct RecordListForm {
    int recordsPerEntry = 1;  // 2 for lists that count pairs
    CutRecord cut = CutRecord::EndsList;
};

// A signed 16-bit count of entries, then for each record a 32-bit length and its bytes. An empty body is an
// empty list; a negative count is one too unless the list is refused. A length past the signed range ends the
// list. Nothing only when `form.cut` refuses.
std::optional<std::vector<std::string_view>> readRecords(std::string_view body, RecordListForm form = {});
// The list as the tools check it: whole or refused.
inline std::optional<std::vector<std::string_view>> readRecordList(std::string_view body,
                                                                   int recordsPerEntry = 1) {
    return readRecords(body, {recordsPerEntry, CutRecord::RefusesList});
}
// The list as the game's handlers take it: an entry that is cut short ends it.
inline std::vector<std::string_view> readLeadingRecords(std::string_view body, int recordsPerEntry = 1) {
    return *readRecords(body, {recordsPerEntry, CutRecord::EndsList});
}

// For a record whose missing bytes read as 0: at least `size` bytes, with zeros added at the end.
std::string padded(std::string_view bytes, size_t size);
// For a fixed-size record: exactly `size` bytes, cut or with zeros added at the end.
std::string exactly(std::string_view bytes, size_t size);

namespace detail {
struct OwnedBytes {
    std::string bytes;
};
}  // namespace detail

// Reads a fixed-size record: exactly `size` bytes of it, cut or with zeros added at the end, so that what the
// sender left out reads as 0.
class RecordReader : private detail::OwnedBytes, public ByteReader {
public:
    RecordReader(std::string_view record, size_t size)
        : detail::OwnedBytes{exactly(record, size)}, ByteReader(OwnedBytes::bytes) {}
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;
};

constexpr uint16_t lowWord(uint32_t value) {
    return static_cast<uint16_t>(value);
}
constexpr uint16_t highWord(uint32_t value) {
    return static_cast<uint16_t>(value >> 16);
}
constexpr int32_t packWords(uint32_t low, uint32_t high) {
    return static_cast<int32_t>((low & 0xFFFF) | high << 16);
}

}  // namespace base
