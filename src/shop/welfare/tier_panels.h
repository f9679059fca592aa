// The three tabs of reward tiers on one figure: the top-up rebate (recharge total), the treasure reward
// (treasure count) and the level-up reward (the player's level).
#pragma once

#include "shop/welfare/welfare_panel.h"

class TierRewardPanel : public WelfarePanel {
public:
    struct Kind;
    TierRewardPanel(engine::Widget& page, const Kind& kind);

    bool init() override;
    void UpdatePanelView() override { InitInfo(); }
    void ClosePanelView() override;
    void InitInfo();
    // The figure that the needs are compared with.
    void SetRechargeNum(int figure);

private:
    void rewardBtnCallBack(int tag) const;

    const Kind& kind_;
    welfare::TierRows rows_;
    engine::Text* figure_ = nullptr;
    engine::Node* afterFigure_ = nullptr;
};

class TopUpRebatePanel : public TierRewardPanel {
public:
    explicit TopUpRebatePanel(engine::Widget& page);
};

class TreasureRewardPanel : public TierRewardPanel {
public:
    explicit TreasureRewardPanel(engine::Widget& page);
};

class LevelUpReward : public TierRewardPanel {
public:
    explicit LevelUpReward(engine::Widget& page);
};
