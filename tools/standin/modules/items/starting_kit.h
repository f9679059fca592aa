// What a role owns when it first enters the world.
#pragma once

#include "standin/modules/items/item_types.h"

namespace standin {

// A new role gets a weapon, clothes and a few potions; a veteran something for every window.
void stockBelongings(Role& role, const ItemTypes& types);

}  // namespace standin
