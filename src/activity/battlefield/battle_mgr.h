// The battlefield, its money, shop and ranking.
#pragma once

#include <string_view>

#include "common/kit/net_mgr.h"

class BattleMgr : public NetMgr {
public:
    static BattleMgr* Inst();

    void UpdateShopItem();
    void UpdateFirstShowItem();
    void UpdateFirstItemLimitFlagByIndex(int index);
    void ChangeMap(std::string_view leftCode, std::string_view enteredCode);
    void SetBattleMoney(int amount);
    void CreateRankLayer();
    void UpdateShowOwnData();
    bool GetBattleRedState() const;
    int battleMoney() const;
};
