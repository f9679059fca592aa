// The grow-up fund tab: bought once for ingots, it then gives a reward at each of a list of levels.
#pragma once

#include "shop/welfare/welfare_panel.h"

class GrowUpFundPanel : public WelfarePanel {
public:
    explicit GrowUpFundPanel(engine::Widget& page) : WelfarePanel(page, "TreasureRewardScheduleKey") {}

    bool init() override;
    void UpdatePanelView() override { InitInfo(); }
    void ClosePanelView() override { rows_.clear(); }
    void StartCountDown(int seconds) override;
    void InitInfo();

private:
    void showSeconds(int seconds) override;
    void buyBtnCallBack() const;
    static void rewardBtnCallBack(int tag);

    welfare::TierRows rows_;
    engine::Widget* buy_ = nullptr;
    engine::Widget* bought_ = nullptr;
};
