// The treasure hunt's lottery.
#pragma once

#include "common/kit/net_mgr.h"

class TreasureLotteryMgr : public NetMgr {
public:
    static TreasureLotteryMgr* inst();

    void Send_MSG_CS_LOTTERY_ITEMS_REQUEST();
    void UpdateWealth();
};
