/*
 * Decodes and encodes little-endian fields and splits a message body into length-prefixed records.
 * The reads all go through ByteReader::bytes, which checks the bounds, advances the offset and
 * notes a failure; the writers append to one growing string. Views returned by the reader and by
 * readRecords point into the caller's buffer, so that buffer must outlive them.
 */
#include "base/bytes.h"

#include <algorithm>
#include <bit>

#include "base/text.h"

namespace base {
namespace {

template <class T>
T readLittleEndian(ByteReader& reader) {
    uint64_t value = 0;
    int shift = 0;
    // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. The cast to uint8_t keeps a negative char
    // from setting all the higher bits. After a refused read the loop has nothing to visit and the
    // value stays 0.
    for (const char byte : reader.bytes(sizeof(T))) {
        value |= uint64_t{static_cast<uint8_t>(byte)} << shift;
        shift += 8;
    }
    return static_cast<T>(value);
}

template <class T>
ByteWriter& writeLittleEndian(ByteWriter& writer, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) writer.u8(static_cast<uint8_t>(value >> (8 * i)));
    return writer;
}

}  // namespace

uint8_t ByteReader::u8() {
    return readLittleEndian<uint8_t>(*this);
}
uint16_t ByteReader::u16() {
    return readLittleEndian<uint16_t>(*this);
}
uint32_t ByteReader::u32() {
    return readLittleEndian<uint32_t>(*this);
}
uint64_t ByteReader::u64() {
    return readLittleEndian<uint64_t>(*this);
}
int8_t ByteReader::i8() {
    return readLittleEndian<int8_t>(*this);
}
int16_t ByteReader::i16() {
    return readLittleEndian<int16_t>(*this);
}
int32_t ByteReader::i32() {
    return readLittleEndian<int32_t>(*this);
}
int64_t ByteReader::i64() {
    return readLittleEndian<int64_t>(*this);
}
float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}
double ByteReader::f64() {
    return std::bit_cast<double>(u64());
}

std::string_view ByteReader::bytes(size_t count) {
    // Comparing with what remains, rather than adding to the offset, can't overflow for a huge
    // count. Moving to the end makes later non-empty reads fail too, instead of picking up bytes
    // out of step.
    if (count > remaining()) {
        ok_ = false;
        offset_ = bytes_.size();
        return {};
    }
    const auto field = bytes_.substr(offset_, count);
    offset_ += count;
    return field;
}

std::string ByteReader::text(size_t width) {
    return std::string(untilZero(bytes(width)));
}

std::string ByteReader::countedText(size_t width) {
    const size_t length = u8();
    // The whole field is consumed whatever the length says: with width 8, a length of 5 keeps at
    // most 5 bytes and a length of 20 at most 8.
    return std::string(untilZero(bytes(width).substr(0, length)));
}

std::string_view ByteReader::rest() {
    return bytes(remaining());
}

ByteReader& ByteReader::skip(size_t count) {
    bytes(count);
    return *this;
}

ByteReader& ByteReader::seek(size_t offset) {
    // Going back to 0 leaves the bounds check to skip. Seeking to a valid offset doesn't make ok()
    // true again after a failure.
    offset_ = 0;
    return skip(offset);
}

ByteWriter& ByteWriter::u8(uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
}

ByteWriter& ByteWriter::u16(uint16_t value) {
    return writeLittleEndian(*this, value);
}
ByteWriter& ByteWriter::u32(uint32_t value) {
    return writeLittleEndian(*this, value);
}
ByteWriter& ByteWriter::u64(uint64_t value) {
    return writeLittleEndian(*this, value);
}
ByteWriter& ByteWriter::i32(int32_t value) {
    return u32(static_cast<uint32_t>(value));
}
ByteWriter& ByteWriter::f32(float value) {
    return u32(std::bit_cast<uint32_t>(value));
}
ByteWriter& ByteWriter::f64(double value) {
    return u64(std::bit_cast<uint64_t>(value));
}

ByteWriter& ByteWriter::bytes(std::string_view value) {
    bytes_.append(value);
    return *this;
}

ByteWriter& ByteWriter::text(std::string_view value, size_t width) {
    // Taken before the text is appended. With width 5, "abc" is followed by two zeros, while a
    // text that fills the field has no closing zero.
    const size_t end = bytes_.size() + width;
    return bytes(value.substr(0, width)).padTo(end);
}

ByteWriter& ByteWriter::countedText(std::string_view value, size_t width) {
    return u8(static_cast<uint8_t>(std::min({value.size(), width, size_t{UINT8_MAX}}))).text(value, width);
}

ByteWriter& ByteWriter::zeros(size_t count) {
    return padTo(bytes_.size() + count);
}

ByteWriter& ByteWriter::padTo(size_t offset) {
    if (offset > bytes_.size()) bytes_.resize(offset, '\0');
    return *this;
}

std::optional<std::vector<std::string_view>> readRecords(std::string_view body, RecordListForm form) {
    const bool refuses = form.cut == CutRecord::RefusesList;
    std::vector<std::string_view> records;
    if (body.empty()) return records;
    ByteReader reader(body);
    // A count of 3 with two records per entry makes 6 records to read.
    const int count = reader.i16() * form.recordsPerEntry;
    if (refuses && (!reader.ok() || count < 0)) return std::nullopt;
    for (int left = count; left > 0; --left) {
        const uint32_t length = reader.u32();
        // A missing length reads as 0, which would pass as an empty record, so ok() is tested
        // first.
        const bool cut = !reader.ok() || length > uint32_t{INT32_MAX} || length > reader.remaining();
        if (cut) {
            if (refuses) return std::nullopt;
            if (form.cut == CutRecord::KeptAsRest && reader.ok() && length <= uint32_t{INT32_MAX})
                records.push_back(reader.rest());
            break;
        }
        records.push_back(reader.bytes(length));
    }
    // Drops the records of an unfinished entry: 5 records at two per entry leave 4. A refusing
    // list needs no trimming, since it got here with every record.
    if (!refuses) records.resize(records.size() - records.size() % form.recordsPerEntry);
    return records;
}

std::string padded(std::string_view bytes, size_t size) {
    return ByteWriter().bytes(bytes).padTo(size).str();
}

std::string exactly(std::string_view bytes, size_t size) {
    // Cuts first, because padded only ever lengthens.
    return padded(bytes.substr(0, size), size);
}

}  // namespace base
