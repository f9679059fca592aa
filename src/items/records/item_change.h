// How the item lists tell the windows what has changed.
#pragma once

// The warehouse knows only the first four.
enum class ItemChange { Add = 0, Remove = 1, Count = 2, Level = 3, TakeOff = 4, TakeOn = 5 };

// Which list a change that the warehouse window is told of belongs to.
enum class ItemStore { Warehouse = 0, Bag = 1 };

// In place of the body look or weapon look that only the answers to taking on and off carry.
inline constexpr int kNoLook = -1;
