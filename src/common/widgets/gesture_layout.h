// An area that reports swipes and lets the touches through.
#pragma once

#include <functional>

#include "engine/ui/panel.h"

class GestureLayout : public engine::Panel {
public:
    enum class Swipe { RightOrUp, LeftOrDown };

    explicit GestureLayout(engine::Size size = {});

    // Skipped once `target` is gone.
    void SetCallBack(const base::Watchable& target, std::function<void(Swipe)> callback);
    void onTouchEnded(const engine::Touch& touch) override;

private:
    std::function<void(Swipe)> swiped_;
};
