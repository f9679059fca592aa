// The daily recharge tab: one page a day of the activity, with the day's first-recharge reward and its
// tiers; arrows page between days, and their red dots tell of other days with something to take.
#pragma once

#include "shop/welfare/welfare_panel.h"

class DayRechargeRewardPanel : public WelfarePanel {
public:
    using WelfarePanel::WelfarePanel;

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override { rows_.clear(); }
    void refresh() override { UpdateView(); }
    void UpdateView();
    void SetRechargeNum(int amount, int day);
    int page() const { return page_; }

private:
    void showCurArrow();
    void InitInfo();
    void turnLeftCallBack();
    void turnRightCallBack();
    void rewardBtnCallBack(int tag) const;

    welfare::TierRows rows_;
    int page_ = 1;
};
