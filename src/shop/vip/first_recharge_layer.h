// The first-recharge offer: its rewards, and a button that leads to the recharge or, after it, claims them.
#pragma once

#include "common/kit/popup.h"

class FirstRechargeLayer : public Popup {
public:
    bool init() override;
    void SetFirstRechargeState(int state);

private:
    void showFirstRechargeByType();
    void ShowRewards();

    engine::Widget* root_ = nullptr;
    engine::Widget* recharge_ = nullptr;
    engine::Widget* claim_ = nullptr;
};
