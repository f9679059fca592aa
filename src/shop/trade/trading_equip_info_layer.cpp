/*
 * Gives the equipment tooltip a trade button. init hides the base buttons and binds the remaining
 * one through trading::bindAction, and the tag it passes back tells EquipCallback whether to ask
 * TradingMrg to put the item in or take it back.
 */
#include "shop/trade/trading_equip_info_layer.h"

#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_popup.h"
#include "social/menu/func_btn_mgr.h"

using namespace engine;

TradingEquipInfoLayer::TradingEquipInfoLayer(const Subject& subject, bool inTrade)
    : EquipInfoLayer(
          subject, [] { TradingMrg::Inst()->CloseTradingEquipInfoLayer(); }, "trading_equip_info"),
      inTrade_(inTrade) {}

bool TradingEquipInfoLayer::init() {
    // The base has to succeed first, because root_ is searched below.
    if (!EquipInfoLayer::init()) return false;
    // The tooltip's own buttons have no part in a trade.
    for (const char* name : {"Button_24", "storing2", "duanzao", "btn_jinjie"})
        root_->get(name)->setVisible(false);
    action_ = root_->get("Button_24_0");
    action_->setVisible(true);
    trading::bindAction(*action_, inTrade_, [this](int tag) { EquipCallback(tag); });
    return true;
}

void TradingEquipInfoLayer::hideAction() {
    // Needs a successful init, which sets action_.
    action_->setVisible(false);
}

const ItemRecord* TradingEquipInfoLayer::subjectRecord() const {
    return trading::tradeRecord(subject_.itemId, EquipInfoLayer::subjectRecord());
}

void TradingEquipInfoLayer::EquipCallback(int tag) {
    auto* trade = TradingMrg::Inst();
    if (!trade->tradingLayer()) return;
    if (tag == trading::kTakeBackAction) {
        // The request reads the manager's selected slot, not the subject of this pop-up.
        trade->TitckTradingItem();
        trade->CloseTradingEquipInfoLayer();
    } else {
        // The pop-up closes when the server takes the item.
        trade->TitckBagItem();
    }
}
