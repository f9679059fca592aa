/*
 * Gives the trade's item pop-ups their record and their action button. The record comes from the
 * open trade when it holds a copy, and the button passes on the tag chosen when it was bound.
 */
#include "shop/trade/trading_popup.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/records/item_record.h"
#include "shop/trade/trading_mrg.h"

using namespace engine;

namespace trading {
namespace {

constexpr int kActionString = 30551;
constexpr float kCaptionSize = 20;

}  // namespace

const ItemRecord* tradeRecord(int itemId, const ItemRecord* fallback) {
    const ItemRecord* copy = TradingMrg::Inst()->findCopy(itemId);
    return copy ? copy : fallback;
}

void bindAction(Widget& button, bool inTrade, std::function<void(int tag)> action) {
    const int tag = inTrade ? kTakeBackAction : kPutInAction;
    button.setTag(tag);
    // The outlined caption stands in for the button's own title.
    if (auto* titled = dynamic_cast<Button*>(&button)) titled->setText("");
    setCaption(button, tr(kActionString), kCaptionSize);
    button.onTap([action = std::move(action), tag] { action(tag); });
    // This tests the record last pressed in the trade, not the one the pop-up shows. With nothing
    // selected the button stays as it was.
    const ItemRecord* selected = TradingMrg::Inst()->selectedRecord();
    if (selected && selected->bound) button.setVisible(false);
}

}  // namespace trading
