// The panel that counts the fight power from its old value to the new one.
#pragma once

#include <cstdint>

#include "common/windows/base_panel.h"

class MsgFightPanel : public BasePanel {
public:
    using BasePanel::BasePanel;
    bool init() override;

    // While a change is showing, the count goes on from the value shown.
    void ShowFightChange(int oldValue, int newValue);

private:
    void count();

    engine::Node* display_ = nullptr;
    engine::Digits* number_ = nullptr;
    int64_t shown_ = 0;
    int64_t target_ = 0;
    int64_t step_ = 1;
    bool showing_ = false;
};
