// The welfare hub and its rewards.
#pragma once

#include <string>
#include <vector>

#include "common/kit/net_mgr.h"

class GiftBoxMgr : public NetMgr {
public:
    struct Reward {
        std::string name;  // empty when it is given by id
        int itemId = 0;
        int count = 0;
    };

    struct CheapBoxData {
        int value = 0;
        int vipLevel = 0;
        int limit = 0;
        int price = 0;
        int bought = 0;
        std::vector<Reward> rewards;
        std::string name;
    };

    static GiftBoxMgr* Inst();

    void Send_MSG_CS_RECHARGE_NUM_REQUEST();
    void SetRechargeNum(int total);
    void CreateGiftActivateLayer();

    void CheckLevelUpState();
    void Cleanup();
    void CreateGiftBoxLayer(int tab);
    void setDayRechargeState(int day, int state);
    void CheckDayRechargeState();
    void SetLotteryTurntableState(bool open);
    void handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(const netMessage& message);
    const std::vector<CheapBoxData>& cheapBoxes() const;
    void OpenGiftBoxLayer();
    void Send_MSG_CS_TREASURE_NUM_REQUEST();
};
