// Another player's worn equipment on the wire.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "items/records/equip_slot.h"
#include "items/records/item_record.h"

namespace viewer {

enum MessageId { kAskEquipment = 82, kEquipment = 751 };

// The Recog of kEquipment for a name that the server does not know.
inline constexpr int kUnknownPlayer = -1;

// The 2416 bytes of the reply; bytes that it lacks read as 0.
struct UserStateInfo {
    static constexpr size_t kWireSize = 2416;

    int sexCode = 0;  // above 1 for the second sex
    std::string name;
    int job = 0;
    int level = 0;
    int fightPower = 0;
    // By EquipSlot. An empty slot's type is below 0.
    std::array<ItemRecord, kEquipSlotCount> equips;
};

UserStateInfo parseUserState(std::string_view body);

}  // namespace viewer
