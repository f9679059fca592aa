#include "social/viewer/role_equip_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace viewer {
namespace {

// Byte offsets.
constexpr size_t kNameOffset = 5;
constexpr size_t kNameWidth = 97;  // to byte 101
constexpr size_t kJobOffset = 102;
constexpr size_t kLevelOffset = 108;
constexpr size_t kFightPowerOffset = 156;
constexpr size_t kEquipsOffset = 161;

}  // namespace

UserStateInfo parseUserState(std::string_view body) {
    const std::string bytes = base::exactly(body, UserStateInfo::kWireSize);
    base::ByteReader reader(bytes);
    UserStateInfo state;
    state.sexCode = reader.u8();
    state.name = reader.seek(kNameOffset).text(kNameWidth);
    state.job = reader.seek(kJobOffset).i8();
    state.level = reader.seek(kLevelOffset).i16();
    state.fightPower = reader.seek(kFightPowerOffset).i32();
    reader.seek(kEquipsOffset);
    // Exactly a slot's bytes each: a longer record would take its level from the next slot.
    for (ItemRecord& item : state.equips) item = parseItemRecord(reader.bytes(ItemRecord::kWireSize));
    return state;
}

}  // namespace viewer
