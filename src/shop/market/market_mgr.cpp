#include "shop/market/market_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

MarketMgr* MarketMgr::Inst() {
    return base::singleton<MarketMgr>();
}

void MarketMgr::UpdateMoney() {
    NOT_BUILT();
}

void MarketMgr::AddBagItem(int) {
    NOT_BUILT();
}

void MarketMgr::SubBagItem(int) {
    NOT_BUILT();
}

const ItemRecord* MarketMgr::FindOneItemByID(int) const {
    NOT_BUILT();
    return nullptr;
}

int MarketMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return -1;
}

void MarketMgr::CreateMarketLayer() {
    NOT_BUILT();
    showUnavailable();
}

void MarketMgr::SetLayerTag(int) {
    NOT_BUILT();
}

void MarketMgr::SaleItem(int, int) {
    NOT_BUILT();
}

void MarketMgr::RequestBuyItem(int) {
    NOT_BUILT();
}

void MarketMgr::CancelItem(int) {
    NOT_BUILT();
}
