// Trading with another player.
#pragma once

#include "common/kit/net_mgr.h"

class TradingMrg : public NetMgr {
public:
    static TradingMrg* Inst();
};
