// The grow-up fund tab: bought once for ingots, it then gives a reward at each of a list of levels.
#pragma once

#include "shop/welfare/welfare_panel.h"

class GrowUpFundPanel : public WelfarePanel {
public:
    using WelfarePanel::WelfarePanel;

    bool init() override;
    void UpdatePanelView() override { InitInfo(); }
    void ClosePanelView() override { rows_.clear(); }
    // The tab shows the fund's own time to buy, not its activity's.
    void showActivityTime(int /*seconds*/) override {}
    // Counts the fund's seconds down, from what the manager has left of them.
    void StartCountDown(int seconds);
    void InitInfo();

private:
    void showSeconds(int seconds) override;
    void buyBtnCallBack() const;
    static void rewardBtnCallBack(int tag);

    welfare::TierRows rows_;
    engine::Widget* buy_ = nullptr;
    engine::Widget* bought_ = nullptr;
};
