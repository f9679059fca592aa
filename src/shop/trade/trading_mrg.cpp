#include "shop/trade/trading_mrg.h"

#include "base/lifetime.h"
#include "base/not_built.h"

TradingMrg* TradingMrg::Inst() {
    return base::singleton<TradingMrg>();
}

void TradingMrg::CreateTradingEquipInfoLayer(int, int, int, bool, bool) {
    NOT_BUILT();
}

void TradingMrg::CloseTradingEquipInfoLayer() {
    NOT_BUILT();
}

void TradingMrg::CreateTradingItemInfoLayer(int, int, int, bool, bool) {
    NOT_BUILT();
}

void TradingMrg::CloseTradingItemInfoLayer() {
    NOT_BUILT();
}

void TradingMrg::ShieldingInterface() {
    NOT_BUILT();
}
