// The item pop-ups of the trade, and the tooltips that other windows show through them.
#include "shop/trade/trading_equip_info_layer.h"
#include "shop/trade/trading_item_info_layer.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"

using namespace trading;

// The last parameter has no name because this pop-up makes no use of it: whatever the caller
// passes for the menu, the subject is built without it.
TradingEquipInfoLayer* TradingMrg::CreateTradingEquipInfoLayer(int typeId, int source, int itemId,
                                                               bool inTrade, bool) {
    return equipTip_.openIn(
        *UINode::Inst(), kPopupZ,
        TooltipLayer::Subject{
            .typeId = typeId, .source = static_cast<ItemViewSource>(source), .itemId = itemId},
        inTrade);
}

void TradingMrg::CloseTradingEquipInfoLayer() {
    equipTip_.close();
}

TradingItemInfoLayer* TradingMrg::CreateTradingItemInfoLayer(int typeId, int source, int itemId, bool inTrade,
                                                             bool withMenu) {
    return itemTip_.openIn(*UINode::Inst(), kPopupZ,
                           TooltipLayer::Subject{.typeId = typeId,
                                                 .source = static_cast<ItemViewSource>(source),
                                                 .itemId = itemId,
                                                 .withMenu = withMenu},
                           inTrade);
}

void TradingMrg::CloseTradingItemInfoLayer() {
    itemTip_.close();
}

// Either pop-up may be closed, so each is tested on its own. Whichever is open loses its button,
// whoever opened it.
void TradingMrg::ShieldingInterface() {
    if (itemTip_) itemTip_->hideAction();
    if (equipTip_) equipTip_->hideAction();
}

// The pop-up must exist before the buttons are hidden, since the hiding reaches only open ones. If
// an item pop-up is already open, it stays with its old item and loses its action too.
void TradingMrg::ShowItemTooltip(int typeId, int itemId) {
    CreateTradingItemInfoLayer(typeId, 0, itemId, false, true);
    ShieldingInterface();
}

// The same two steps in the same order as for an item: open first, then hide the action.
void TradingMrg::ShowEquipTooltip(int typeId, int itemId) {
    CreateTradingEquipInfoLayer(typeId, 0, itemId, false, true);
    ShieldingInterface();
}
