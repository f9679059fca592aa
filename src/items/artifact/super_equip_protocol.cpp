#include "items/artifact/super_equip_protocol.h"

#include "base/bytes.h"
#include "net/net_message.h"

namespace super_equip {
namespace {

constexpr size_t kLevelOffset = 1;
constexpr size_t kSecondOffset = 2;
constexpr size_t kFirstStatOffset = 12;
constexpr size_t kStatWidth = 4;

}  // namespace

int SuperEquipData::level() const {
    return base::ByteReader(bytes).seek(kLevelOffset).i8();
}

int SuperEquipData::second() const {
    return base::ByteReader(bytes).seek(kSecondOffset).i8();
}

SuperEquipData::Range SuperEquipData::stat(int index) const {
    base::ByteReader reader(bytes);
    reader.seek(kFirstStatOffset + index * kStatWidth);
    const int low = reader.i16();
    return {low, reader.i16()};
}

std::string SuperEquipData::name() const {
    return base::ByteReader(bytes).seek(kNameOffset).text(kNameWidth);
}

std::optional<SuperEquipData> parseState(const netMessage& message) {
    const std::string_view body = message.body();
    if (body.empty() || body.size() > SuperEquipData::kBodySize) return std::nullopt;
    SuperEquipData data;
    data.bytes = base::padded(body, SuperEquipData::kBodySize);
    data.materialTypeId = message.param4();
    data.materialCount = message.param3();
    data.experience = message.param2();
    return data;
}

}  // namespace super_equip
