/*
 * Decodes one artifact state by reading fixed offsets from the body and taking the material and
 * experience from the message's parameters.
 */
#include "items/artifact/super_equip_protocol.h"

#include "base/bytes.h"
#include "base/text.h"
#include "net/net_message.h"

namespace super_equip {
namespace {

constexpr size_t kLevelOffset = 1;  // the second follows
// Five pairs of two-byte numbers fill bytes 12 to 31. The name takes the last 116 - 60 = 56 bytes.
constexpr size_t kFirstStatOffset = 12;
constexpr size_t kNameOffset = 60;

}  // namespace

SuperEquipData::Range SuperEquipData::stat(int index) const {
    // An index outside the array yields an empty range, 0 to 0.
    if (index < 0 || static_cast<size_t>(index) >= stats_.size()) return {};
    return stats_[static_cast<size_t>(index)];
}

std::optional<SuperEquipData> parseState(const netMessage& message) {
    const auto body = message.boundedText(SuperEquipData::kBodySize, base::TextEnd::BodyEnd);
    if (!body) return std::nullopt;
    // A short body is extended to the full 116 bytes, so the fixed offsets below stay within it.
    const std::string bytes = base::padded(*body, SuperEquipData::kBodySize);
    base::ByteReader reader(bytes);
    SuperEquipData data;
    data.level_ = reader.seek(kLevelOffset).i8();
    data.second_ = reader.i8();
    reader.seek(kFirstStatOffset);
    for (SuperEquipData::Range& range : data.stats_) {
        range.low = reader.i16();
        range.high = reader.i16();
    }
    data.name_ = reader.seek(kNameOffset).text(SuperEquipData::kBodySize - kNameOffset);
    data.materialTypeId = message.param4();
    data.materialCount = message.param3();
    data.experience = message.param2();
    return data;
}

}  // namespace super_equip
