// The first-week tab: seven day boxes, of which the selected one shows its pictures, rewards and take
// button.
#pragma once

#include <array>

#include "shop/welfare/welfare_panel.h"

class FirstWeekPanel : public WelfarePanel {
public:
    explicit FirstWeekPanel(engine::Widget& page) : WelfarePanel(page) {}

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;
    void refresh() override { UpdateDayState(); }
    void UpdateDayState();
    void SetOnDay(int index);
    int selected() const { return selected_; }

private:
    struct Box {
        engine::Widget* box = nullptr;
        engine::Widget* selected = nullptr;
        engine::Widget* dayOn = nullptr;
    };

    void createBoxItem(int index);
    void UpdateRewardBtn();
    void rewardBtnCallBack() const;

    std::array<Box, 7> boxes_;
    int selected_ = -1;
    engine::Widget* button_ = nullptr;
    engine::Digits* dayNumber_ = nullptr;
    engine::Digits* currentDay_ = nullptr;
};
