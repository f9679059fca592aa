/*
 * Extends the item tooltip with a trade action: init binds it, and ButtonCallback passes the
 * choice to TradingMrg, which works on its selected slot. The record shown is looked up through
 * trading::tradeRecord, which also gets the base tooltip's record.
 */
#include "shop/trade/trading_item_info_layer.h"

#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_popup.h"
#include "social/menu/func_btn_mgr.h"

using namespace engine;

TradingItemInfoLayer::TradingItemInfoLayer(const Subject& subject, bool inTrade)
    : ItemInfoLayer(
          subject, [] { TradingMrg::Inst()->CloseTradingItemInfoLayer(); }, "trading_item_info"),
      inTrade_(inTrade) {}

bool TradingItemInfoLayer::init() {
    if (!ItemInfoLayer::init()) return false;
    for (const char* name : {"Button_23", "Button_24", "tempaltepos"}) root_->get(name)->setVisible(false);
    action_ = root_->get("trading");
    trading::bindAction(*action_, inTrade_, [this](int tag) { ButtonCallback(tag); });
    // Built like the equipment pop-up's, but offered nowhere.
    action_->setVisible(false);
    return true;
}

void TradingItemInfoLayer::hideAction() {
    // Needs a successful init, which sets action_.
    action_->setVisible(false);
}

const ItemRecord* TradingItemInfoLayer::subjectRecord() const {
    return trading::tradeRecord(subject_.itemId, ItemInfoLayer::subjectRecord());
}

void TradingItemInfoLayer::ButtonCallback(int tag) {
    auto* trade = TradingMrg::Inst();
    if (trade->tradingLayer()) {
        if (tag == trading::kPutInAction) {
            // The pop-up stays open until the put-in answer arrives, whose handler closes it.
            // Taking back closes it at once.
            trade->TitckBagItem();
        } else {
            trade->TitckTradingItem();
            trade->CloseTradingItemInfoLayer();
        }
    }
    // Runs for both choices and also when no trade window is open.
    FuncBtnMgr::Inst()->CloseFuncLayer();
}
