#include "shop/treasure/treasure_lottery_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

TreasureLotteryMgr* TreasureLotteryMgr::inst() {
    return base::singleton<TreasureLotteryMgr>();
}

void TreasureLotteryMgr::Send_MSG_CS_LOTTERY_ITEMS_REQUEST() {
    NOT_BUILT();
}

void TreasureLotteryMgr::UpdateWealth() {
    NOT_BUILT();
}
