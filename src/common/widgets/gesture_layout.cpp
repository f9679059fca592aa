/*
 * Compares where a touch ended with where it began and reports a long enough movement as one of
 * two swipes.
 */
#include "common/widgets/gesture_layout.h"

using namespace engine;

GestureLayout::GestureLayout(Size size) : Panel(size) {
    setTouchable(true);
    setSwallowTouches(false);
}

void GestureLayout::SetCallBack(const base::Watchable& target, std::function<void(Swipe)> callback) {
    swiped_ = target.guarded(std::move(callback));
}

void GestureLayout::onTouchEnded(const Touch& touch) {
    Panel::onTouchEnded(touch);
    // Squared to spare a root: about 14.1 points.
    constexpr float kLeastSquaredLength = 200;
    const Vec2 movement = touch.position - touch.start;
    if (!swiped_ || movement.lengthSquared() < kLeastSquaredLength) return;
    // The larger component decides: (20, -5) sums to 15 and is RightOrUp, (-30, 10) is LeftOrDown.
    swiped_(movement.x + movement.y >= 0 ? Swipe::RightOrUp : Swipe::LeftOrDown);
}
