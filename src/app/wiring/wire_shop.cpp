/*
 * Passes the connection to the shop managers on entering and empties two of them, VipMgr and
 * GiftBoxMgr, on leaving.
 */
#include "app/wiring/wiring.h"
#include "shop/trade/trading_mrg.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/treasure/treasure_store_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"

namespace app {

void wireShop(WorldSteps& steps) {
    steps.handOver<VipMgr>(Enter::VipMgr);
    steps.cleanUp<VipMgr>(Leave::VipMgr);
    steps.handOver<TreasureStoreMgr>(Enter::TreasureStoreMgr);
    steps.handOver<TreasureLotteryMgr>(Enter::TreasureLotteryMgr);
    // Enter places this after TreasureLotteryMgr, so the request is made once that manager has
    // been given the connection.
    steps.on(Enter::RequestLotteryItems,
             [] { TreasureLotteryMgr::inst()->Send_MSG_CS_LOTTERY_ITEMS_REQUEST(); });
    steps.handOver<TreasureMgr>(Enter::TreasureMgr);
    steps.handOver<TradingMrg>(Enter::TradingMrg);
    steps.handOver<GiftBoxMgr>(Enter::GiftBoxMgr);
    steps.cleanUp<GiftBoxMgr>(Leave::GiftBoxMgr);
}

}  // namespace app
