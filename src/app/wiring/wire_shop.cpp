#include "app/wiring/wiring.h"
#include "shop/trade/trading_mrg.h"
#include "shop/vip/vip_mgr.h"

namespace app {

void wireShop(WorldSteps& steps) {
    steps.handOver<VipMgr>(Enter::VipMgr);
    steps.cleanUp<VipMgr>(Leave::VipMgr);
    steps.handOver<TradingMrg>(Enter::TradingMrg);
}

}  // namespace app
