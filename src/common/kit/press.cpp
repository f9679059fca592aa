#include "common/kit/press.h"

#include "engine/ui/widget.h"

using namespace engine;

namespace {

constexpr std::string_view kHoldTimer = "press_hold";

bool stayedPut(const Widget& widget, float slack) {
    return slack <= 0 || (widget.touch().position - widget.touch().start).length() <= slack;
}

}  // namespace

void onTapOrHold(Widget& widget, PressActions actions) {
    widget.onTouch([actions = std::move(actions)](Widget& sender, TouchEvent event) {
        if (event == TouchEvent::Moved) return;
        const bool wasHeld = actions.onHold && !sender.isScheduled(kHoldTimer);
        sender.unschedule(kHoldTimer);

        if (event == TouchEvent::Began) {
            if (actions.onHold) {
                sender.scheduleOnce(kHoldTimer, actions.holdSeconds, [&sender, actions] {
                    if (stayedPut(sender, actions.slack)) actions.onHold();
                });
            }
            if (actions.onPress) actions.onPress();
        } else if (event == TouchEvent::Ended && !wasHeld && actions.onTap &&
                   stayedPut(sender, actions.slack)) {
            actions.onTap();
        }
    });
}
