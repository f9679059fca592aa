// The messages of the bag: selling, arranging, and the switch that shows noble equipment.
#pragma once

#include "items/character/power_protocol.h"

namespace bag {

enum MessageId {
    kSold = 5205,
    kSell = 5268,
    // The character window's manager receives it and hands it on.
    kSuperEquipShown = power::kNobleLookState,
    kArranged = 6122,
    kArrange = 9009,
};

}  // namespace bag
