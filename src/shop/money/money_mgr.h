// The overview of the player's currencies.
#pragma once

class MoneyMgr {
public:
    static MoneyMgr* Inst();

    void createMoneyLayer();
    void UpdataLayer();
};
