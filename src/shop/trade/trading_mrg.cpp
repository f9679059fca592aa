#include "shop/trade/trading_mrg.h"

#include "base/lifetime.h"
#include "base/not_built.h"

TradingMrg* TradingMrg::Inst() {
    return base::singleton<TradingMrg>();
}
