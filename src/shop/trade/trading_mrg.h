// Trading with another player.
#pragma once

#include "common/kit/net_mgr.h"

class TradingMrg : public NetMgr {
public:
    static TradingMrg* Inst();
    void CreateTradingEquipInfoLayer(int typeId, int source, int itemId, bool inTrade, bool withMenu);
    void CloseTradingEquipInfoLayer();
    void CreateTradingItemInfoLayer(int typeId, int source, int itemId, bool inTrade, bool withMenu);
    void CloseTradingItemInfoLayer();
    void ShieldingInterface();
};
