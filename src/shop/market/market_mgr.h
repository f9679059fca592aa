// The players' market.
#pragma once

class MarketMgr {
public:
    static MarketMgr* Inst();

    void UpdateMoney();
};
