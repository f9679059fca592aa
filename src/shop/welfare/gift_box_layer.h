// The welfare window: a list of tab buttons, one for each open activity, and the page of the selected one.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "shop/welfare/gift_box_protocol.h"

class WelfarePanel;
class LotteryTurntablePanel;

class GiftBoxLayer : public engine::Layer {
public:
    static constexpr int kNone = -1;

    ~GiftBoxLayer() override;

    bool init() override;
    void onExit() override;

    // A tab joins the list once, and shows the seconds its activity has left. A tab that was asked for before
    // it was open is selected now.
    void AddOpenActivity(int id, int seconds);
    // The seconds left of an activity, on the page of its tab when that page counts them.
    void showActivityTime(int id, int seconds);
    // A tab not yet in the list hides the window until it joins, or until the manager gives up.
    void SetLayerTag(int id);
    void SetHintState(int id, bool on);
    bool isWaitingForTab() const { return pendingTab_ != kNone; }
    int shownTab() const { return shown_; }
    // Null for a tab whose page could not be built.
    WelfarePanel* panel(int id) const;

    void UpdateFirstWeek() { refresh(welfare::kFirstWeekTab); }
    void UpdateTopUpRebateView() { refresh(welfare::kRebateTab); }
    void UpdateTreasureView() { refresh(welfare::kTreasureTab); }
    void UpdateLevelUpView() { refresh(welfare::kLevelUpTab); }
    void UpdateCheapBoxView() { refresh(welfare::kCheapBoxTab); }
    void UpdateWeekLoginView() { refresh(welfare::kWeekLoginTab); }
    void UpdateFWeekTargetView();
    void UpdateGrowUpFundView() { refresh(welfare::kGrowUpFundTab); }
    void UpdateDayRechargeRewardView() { refresh(welfare::kDayRechargeTab); }
    void UpdateLotteryTurntableView() { refresh(welfare::kTurntableTab); }
    void UpdateRechargeRankLayer() { refresh(welfare::kRankingTab); }
    void StartLotteryTurntable();
    void UpdateLotteryRecordLayer();
    void CloseLotteryRecordLayer();

private:
    struct TabButton {
        engine::Ref<engine::Widget> item;
        engine::Widget* on = nullptr;
        engine::Widget* off = nullptr;
        engine::Widget* redDot = nullptr;
        bool listed = false;
    };

    void refresh(int id);
    LotteryTurntablePanel* turntable() const;
    bool isPageShown(int id) const;
    void ViewTagBtnCallBack(int id) { SetLayerTag(id); }

    std::array<TabButton, welfare::kTabCount> tabs_;
    int shown_ = kNone;
    std::array<engine::Ref<WelfarePanel>, welfare::kTabCount> panels_;
    std::array<engine::Widget*, welfare::kTabCount> pages_{};
    engine::ListView* tabList_ = nullptr;
    int pendingTab_ = kNone;
};
