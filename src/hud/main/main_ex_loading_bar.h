// The experience bar, which runs to each new value and wraps at a new level, and the small buttons beside it.
#pragma once

#include <deque>
#include <optional>

#include "hud/main/hud_kit.h"

class MainExLoadingBar : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;
    void update(float dt) override;

    void setLoadingPercent(float ratio, bool levelChanged, uint32_t level);
    void messageHint(int count);
    void setBarWidth(float width);

private:
    engine::Widget* track_ = nullptr;
    engine::Bar* bar_ = nullptr;
    engine::Widget* chatButton_ = nullptr;
    std::optional<uint32_t> lastLevel_;
    std::deque<float> targets_;  // in percent
};
