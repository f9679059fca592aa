/*
 * Reads the reply's grade records within the body's bounds. A body that fails the length check
 * gives an empty list, and records read before the list breaks off are kept.
 */
#include "items/mount/mount_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace mount {
namespace {

constexpr int kRecordsRead = 2;
constexpr size_t kLengthField = 4;
constexpr size_t kLongestBody = 4095;  // a body must leave room for its terminating zero

}  // namespace

int32_t MountData::word(int index) const {
    return index >= 0 && index < static_cast<int>(kWords) ? words[index] : 0;
}

std::vector<MountData> parseRecords(std::string_view body) {
    std::vector<MountData> records;
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return records;
    base::ByteReader header(body);
    const int count = header.i16();
    size_t position = 2;
    for (int i = 0; i < count && i < kRecordsRead && position + kLengthField <= body.size(); ++i) {
        base::ByteReader reader(body.substr(position));
        const int32_t length = reader.i32();
        if (length < 0) break;
        base::RecordReader fields(reader.rest(), MountData::kBytes);
        MountData& record = records.emplace_back();
        for (int32_t& word : record.words) word = fields.i32();
        // Steps by the stated length, although kBytes are read whatever it says: with a length of
        // 112 the next length field is looked for at 2 + 4 + 112 = 118.
        position += kLengthField + static_cast<size_t>(length);
    }
    return records;
}

}  // namespace mount
