// The battlefield, its money, shop and ranking.
#pragma once

#include <string_view>
#include <vector>

#include "activity/battlefield/battle_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class BattleRankLayer;
class BattleShopLayer;

class BattleMgr : public NetMgr {
public:
    using RankData = battle::RankData;

    static BattleMgr* Inst();
    BattleMgr();

    // Store updates of the battle shop. The first list opens it.
    void UpdateShopItem();
    void UpdateFirstShowItem();
    void UpdateFirstItemLimitFlagByIndex(int index);

    void ChangeMap(std::string_view leftCode, std::string_view enteredCode);
    void SetBattleRedState(bool on);
    bool GetBattleRedState() const;

    void SetBattleMoney(int amount);
    int battleMoney() const { return battleMoney_; }
    // The vector is replaced as a whole by each ranking answer, so a reference to one of its rows
    // must not be kept from one message to the next.
    const std::vector<RankData>& rankRows() const { return rows_; }
    const RankData& ownRow() const { return own_; }
    void UpdateShowOwnData();

    void RequestRankData() const;
    BattleRankLayer* CreateRankLayer();
    void CloseRankLayer();
    BattleShopLayer* CreateShopLayer();
    void CloseShopLayer();

private:
    int handle_MSG_SC_RANK_DATA_RESPONSE(const netMessage& message);
    int handle_MSG_SC_OWN_RANK_DATA(const netMessage& message);
    void SetOwnData(const RankData& own);

    WindowSlot<BattleShopLayer> shop_;
    WindowSlot<BattleRankLayer> ranking_;
    std::vector<RankData> rows_;
    // Two messages write this: the ranking's last record replaces it whole, while the own-rank
    // message changes score and rank and keeps name and guild.
    RankData own_;
    // Also the old amount for the next gain message, and the funds that the shop's panel reads.
    int battleMoney_ = 0;
};
