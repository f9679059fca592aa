// The lottery turntable tab: twelve prize sectors and a pointer. A draw spins the pointer onto the sector
// the server chose, and the prize then waits to be taken.
#pragma once

#include <array>

#include "common/kit/window_slot.h"
#include "shop/welfare/welfare_panel.h"

class LotteryRecordLayer;

class LotteryTurntablePanel : public WelfarePanel {
public:
    static constexpr int kSectors = welfare::kWheelSectors;

    explicit LotteryTurntablePanel(engine::Widget& page) : WelfarePanel(page) {}

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;
    void refresh() override { InitInfo(); }
    void InitInfo() { SetLotteryState(); }
    void SetLotteryState();
    void StartPlayEffect() { PlayStartEffect(); }
    void UpdateLotteryRecordLayer();
    void CloseLotteryRecordLayer();
    int lastSector() const { return lastSector_; }

private:
    void PlayStartEffect();
    void PlayEndEffect();
    void ShowCanGetReward();
    void startBtnCallBack();
    static void rewardBtnCallBack();
    void recordBtnCallBack();
    void showStateLine(int before, const std::string& figure, int after);

    engine::Widget* pointer_ = nullptr;
    engine::Widget* start_ = nullptr;
    engine::Widget* reward_ = nullptr;
    engine::Widget* state_ = nullptr;
    int lastSector_ = 0;
    WindowSlot<LotteryRecordLayer> records_;
};
