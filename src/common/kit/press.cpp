/*
 * Sorts the touches of one widget into press, tap and hold with a one-shot timer that runs on the
 * widget itself. The timer doubles as the state: the start of a touch schedules it, and a release
 * that finds it gone is no tap.
 */
#include "common/kit/press.h"

#include "engine/ui/widget.h"

using namespace engine;

namespace {

constexpr std::string_view kHoldTimer = "press_hold";

bool stayedPut(const Widget& widget, float slack) {
    // A slack of 0 turns the check off. With 20.1, a finger that is 12 points across and 16 up
    // from its start has moved 20 and still counts.
    return slack <= 0 || (widget.touch().position - widget.touch().start).length() <= slack;
}

}  // namespace

void onTapOrHold(Widget& widget, PressActions actions) {
    widget.onTouch([actions = std::move(actions)](Widget& sender, TouchEvent event) {
        if (actions.onEvent) actions.onEvent(event);
        // A timed press is over, and no release of it a tap, once its time is up or a still one has moved.
        const bool timed = actions.onHold || actions.stillOnly;
        if (event == TouchEvent::Moved) {
            if (actions.stillOnly) sender.unschedule(kHoldTimer);
            return;
        }
        // Must be read before the unschedule below, after which every timed press would look over.
        // With 0.8 seconds, a release after 0.5 can be a tap, one after 1 cannot.
        const bool isOver = timed && !sender.isScheduled(kHoldTimer);
        sender.unschedule(kHoldTimer);

        if (event == TouchEvent::Began) {
            if (timed) {
                sender.scheduleOnce(kHoldTimer, actions.holdSeconds, [&sender, actions] {
                    if (actions.onHold && stayedPut(sender, actions.slack)) actions.onHold();
                });
            }
            if (actions.onPress) actions.onPress();
        } else if (event == TouchEvent::Ended && !isOver && actions.onTap &&
                   stayedPut(sender, actions.slack)) {
            actions.onTap();
        }
    });
}
