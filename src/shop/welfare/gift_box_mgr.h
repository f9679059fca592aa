// The welfare hub: the client's copy of every reward and recharge activity, its red dots and count-downs,
// its window of eleven tabs and the gift-code box.
//
// Every activity is asked for with one request whose Recog names it, and answered with one message whose
// Recog names it again. Nothing is credited here: the server decides each take, and its answer is shown.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "engine/time/timers.h"
#include "shop/welfare/gift_box_protocol.h"

class GiftActivateLayer;
class GiftBoxLayer;

class GiftBoxMgr : public NetMgr {
public:
    using Reward = welfare::Reward;
    using FirstWeekData = welfare::FirstWeekData;
    using TreasureData = welfare::TreasureData;
    using CheapBoxData = welfare::CheapBoxData;
    using WeekLoginData = welfare::WeekLoginData;
    using FWTargetHeadData = welfare::FWTargetHeadData;
    using FWeekTargetData = welfare::FWeekTargetData;
    using GrowUpData = welfare::GrowUpData;
    using GrowUpItem = welfare::GrowUpItem;
    using DayRechargeRewardData = welfare::DayRechargeRewardData;
    using LotteryRecord = welfare::LotteryRecord;
    using RechargeRank = welfare::RechargeRank;

    static constexpr int kTabCount = welfare::kTabCount;

    struct Activity {
        bool permanent = false;  // never counted down
        int state = welfare::kNotOpen;
        int seconds = -1;  // to the next change; -1 when none is given
    };

    // What the panels read.
    struct Data {
        int infoReplyCount = 0;  // never reset
        std::array<bool, kTabCount> hintState{};
        std::array<Activity, kTabCount> activities{};
        std::array<int, 7> firstWeekStates{};  // 0 not yet due, 1 can be taken, 2 taken
        int firstWeekDay = 1;
        std::vector<FirstWeekData> firstWeekDays;
        int treasureNum = 0;
        std::vector<TreasureData> treasureTiers;
        int rechargeNum = 0;
        std::vector<TreasureData> rebateTiers;
        std::vector<TreasureData> levelUpTiers;
        std::vector<CheapBoxData> cheapBoxes;
        std::vector<WeekLoginData> weekLoginDays;
        std::vector<Reward> weekLoginPool;
        std::vector<FWTargetHeadData> targetHeads;
        int targetBonus = 0;
        int targetPointsGot = 0;
        int targetPointsAll = 0;
        GrowUpData growUp;
        DayRechargeRewardData dayRecharge;
        std::map<int, int> dayRechargeStates;    // by day: 1 when something can be taken
        std::map<int, Reward> turntableSectors;  // from 0
        int turntableState = 0;
        int turntableValue = 0;   // a count to show, or the sector won (1..12)
        int turntableSector = 0;  // the value as a sector of the wheel, 0 to 12
        std::vector<LotteryRecord> lotteryRecords;
        std::string rankRecharge;
        std::string rankPlace;              // "0" or no number: unranked
        std::map<int, RechargeRank> ranks;  // by row, from 1
    };

    static GiftBoxMgr* Inst();
    GiftBoxMgr();

    const Data& data() const { return data_; }
    // The level guide copies them.
    const std::vector<CheapBoxData>& cheapBoxes() const { return data_.cheapBoxes; }

    void Cleanup();

    // The HUD's welfare button: at once after the ten info answers, else once they are in.
    void OpenGiftBoxLayer();
    GiftBoxLayer* CreateGiftBoxLayer(int tab);
    void CloseGiftBoxLayer();
    GiftBoxLayer* layer() const;
    void CreateGiftActivateLayer();
    void CloseGiftActivateLayer();
    GiftActivateLayer* activateLayer() const;

    void Send_MSG_CS_GIFT_ACTIVATE_REQUEST(std::string_view code) const;
    void Send_MSG_CS_RECHARGE_NUM_REQUEST() const;
    void Send_MSG_CS_TREASURE_NUM_REQUEST() const;
    void Send_MSG_CS_Week_Login_State_REQUEST() const;
    void Send_MSG_CS_WEEK_LOGIN_REWARD_REQUEST() const;
    // A welfare request that raises the busy indicator first.
    void sendWaiting(int subType, int param1 = 0, int param2 = 0) const;

    // Comes through the script channel; the header carries the change.
    int handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(const netMessage& message);

    void SetRechargeNum(int total);
    void SetTreasureNum(int count);
    void SetDayRecharge();
    void setDayRechargeState(int day, int state) { data_.dayRechargeStates[day] = state; }
    // The fund's seconds to buy, less the time since they were told.
    int growUpSecondsLeft() const;

    void SetHintState(int tab, bool on);
    bool GetHintState() const;
    void UpdateHintState();
    void CheckTreasureHint();
    void CheckRechargeHint();
    void CheckLevelUpState();
    void CheckWeekLoginHint();
    void CheckFWeekTargetHint();
    void CheckGrowUpFundHint();
    void CheckDayRechargeState();
    void CheckLimitTimeActHint();
    void SetLotteryTurntableState(bool open);
    // The spin has shown the sector won: the prize waits.
    void setTurntableState(int state) { data_.turntableState = state; }
    void CloseLotteryRecordLayer();

    // Of day i + 1, for i in 0..6; else 0.
    int GetFirstWeekState(int i) const;
    std::string GetFirstWeekInfo(int i) const;
    std::vector<Reward> GetFirstWeekReward(int i) const;

    // "01:02:03" below a day; days, hours and minutes from a day on.
    static std::string GetCountDownTimeStr(int seconds);

private:
    void onConnectionSet() override;
    // Restarts the count of every activity that is counted, on one clock.
    void startActivityTimer();
    // The activity of `tab` has counted its seconds out.
    void activityTimeUp(int tab);
    void scheduleOpenBoxLayerCallBack();
    void countInfoReply(const netMessage& message);
    // Whether the answer's request raised the busy indicator; it is then no longer counted.
    bool takeWait(const netMessage& message) const;

    int handleAnswer(const netMessage& message);
    int handle_MSG_SC_FIRST_WEEK_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_FIRST_WEEK_STATE_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_FIRST_WEEK_RESULT_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_TREASURE_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_TOP_UP_REBATE_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_TOP_UP_REBATE_GET_REWARD_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_TREASURE_GET_REWARD_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LEVEL_UP_GET_REWARD_RESPONSE(const netMessage& message, std::string_view body);
    int handleTierTaken(const netMessage& message, std::string_view body);
    int handle_MSG_SC_UPDATE_NUM_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LEVEL_UP_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_CHEAP_GIFT_BOX_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_CHEAP_GIFT_BOX_BUY_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_WEEK_LOGIN_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_WEEK_LOGIN_STATE_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_FWEEK_TARGET_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_FWEEK_TARGET_REWARD_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_GrowUp_Fund_Info_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LOTTERY_TURNTABLE_INFO_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LOTTERY_TURNTABLE_STATE_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LOTTERY_TURNTABLE_LOTTERY_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_LOTTERY_TURNTABLE_RECORD_RESPONSE(const netMessage& message, std::string_view body);
    int handle_MSG_SC_RECHARGE_RANK_RESPONSE(const netMessage& message, std::string_view body);
    int Handle_MSG_SC_GIFT_BAG_ACTIVATE_RESPONSE(const netMessage& message);

    Data data_;
    int64_t growUpToldAt_ = 0;  // milliseconds
    // Requests that raised the busy indicator and are not answered yet, by sub-type (and turntable step).
    mutable std::map<std::pair<int, int>, int> waits_;
    WindowSlot<GiftBoxLayer> layer_;
    WindowSlot<GiftActivateLayer> activateLayer_;
    engine::TimerOwner timers_;
};
