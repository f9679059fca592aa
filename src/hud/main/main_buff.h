// The row of the first active buffs, which leads to the buff window.
#pragma once

#include "hud/main/hud_kit.h"

class MainBuff : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;
    void updateMainBuff();

private:
    engine::ListView* buffList_ = nullptr;
};
