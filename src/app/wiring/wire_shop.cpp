#include "app/wiring/wiring.h"
#include "shop/trade/trading_mrg.h"

namespace app {

void wireShop(WorldSteps& steps) {
    steps.handOver<TradingMrg>(Enter::TradingMrg);
}

}  // namespace app
