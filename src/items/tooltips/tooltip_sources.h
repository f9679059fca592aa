// What each ItemViewSource means to the two tooltips: where the record lives, and which menu goes with it.
#pragma once

#include <optional>

#include "items/tooltips/item_view_source.h"

struct ItemRecord;

enum class RecordHome { None, Bag, Worn, Market, Warehouse, OtherPlayer, ChatLink };

struct TooltipSource {
    RecordHome home = RecordHome::None;
    std::optional<int> menuType;  // of FuncBtnMgr
};

TooltipSource equipTooltipSource(ItemViewSource source);
TooltipSource itemTooltipSource(ItemViewSource source);

// Null when it is not there.
const ItemRecord* findRecord(RecordHome home, int itemId);
