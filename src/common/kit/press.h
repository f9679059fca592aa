// Tells a tap on a widget from a long press.
#pragma once

#include <functional>

#include "engine/fwd.h"

// How far a finger may slip, in points, before its press counts for nothing in the item grids.
inline constexpr float kPressSlack = 20.1f;

// Every callback is optional. A press is a tap or a hold, never both, and neither once it is cancelled.
struct PressActions {
    float holdSeconds = 0.8f;
    float slack = 0;                // above 0: a finger that has moved farther does nothing
    std::function<void()> onPress;  // as the finger goes down
    std::function<void()> onTap;
    std::function<void()> onHold;  // as soon as the time is up; without it, any release is a tap
    // A finger that moves at all ends the press, even if it comes back: neither a tap nor a hold follows. A
    // release after the time is then no tap, with or without `onHold`.
    bool stillOnly = false;
    std::function<void(engine::TouchEvent event)> onEvent;  // every event of the touch, before the rest
};

// Takes the widget's touch callback.
void onTapOrHold(engine::Widget& widget, PressActions actions);
