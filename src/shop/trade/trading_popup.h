// What the two item pop-ups of a trade share: the record they read and their action button.
#pragma once

#include <functional>

#include "engine/fwd.h"

struct ItemRecord;

namespace trading {

enum ActionTag { kPutInAction = 0, kTakeBackAction = 1 };

// The open trade's copy of the record, else `fallback`.
const ItemRecord* tradeRecord(int itemId, const ItemRecord* fallback);

// Titles and tags the button, and hides it where the trade has selected a bound item. `action` gets the tag.
void bindAction(engine::Widget& button, bool inTrade, std::function<void(int tag)> action);

}  // namespace trading
