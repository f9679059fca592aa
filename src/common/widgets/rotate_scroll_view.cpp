/*
 * Turns an inner wheel node by the change in the finger's bearing around the hub, and lets it
 * glide to a step when the touch ends or is cancelled. init() hangs the wheel in the panel itself,
 * while attach() passes added children on to the wheel. The wheel's rotation is the only record of
 * where the carousel stands.
 */
#include "common/widgets/rotate_scroll_view.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/action/actions.h"

using namespace engine;

namespace {

constexpr float kFarthestForward = 22.5f;
constexpr float kVisibleArc = 67.5f;
constexpr float kDegreesPerSecond = 30;
// Between boundary i and the next, the wheel rests i steps back.
constexpr std::array kRestBoundaries{22.6f, -18.0f, -40.5f, -63.0f, -85.5f, -112.6f};

}  // namespace

RotateScrollView::RotateScrollView(int itemCount, float stepDegrees, Vec2 hub, Vec2 wheelAnchor)
    : itemCount_(itemCount), stepDegrees_(stepDegrees), hub_(hub), wheel_(make<Node>()) {
    wheel_->setAnchor(wheelAnchor);
    setTouchable(true);
}

bool RotateScrollView::init() {
    // Calls the base version, since this class's own attach() would add the wheel to itself.
    Panel::attach(wheel_, {}, {});
    return true;
}

void RotateScrollView::setSize(Size size) {
    Panel::setSize(size);
    wheel_->setSize(size);
    wheel_->setPosition(size.at(hub_.x, hub_.y));
}

void RotateScrollView::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    wheel_->addChild(child, z, tag);
}

bool RotateScrollView::onTouchBegan(const Touch& touch) {
    if (!Panel::onTouchBegan(touch)) return false;
    // A glide still running from comeToRest() would fight the finger.
    wheel_->stopAllActions();
    return true;
}

void RotateScrollView::onTouchMoved(const Touch& touch) {
    Panel::onTouchMoved(touch);
    // Bearings jump at straight down: from 179 to -179 is -358, which becomes a turn of 2.
    const float turn = std::remainder(bearingOf(touch.position) - bearingOf(touch.previous), 360.0f);
    const float farthestBack = kVisibleArc - static_cast<float>(itemCount_) * stepDegrees_;
    // With a single item of 22.5 degrees the back limit is 45, past the forward one. The outer min
    // then wins, where std::clamp would be undefined.
    wheel_->setRotation(std::min(std::max(wheel_->rotation() + turn, farthestBack), kFarthestForward));
}

void RotateScrollView::onTouchEnded(const Touch& touch) {
    Panel::onTouchEnded(touch);
    comeToRest();
}

void RotateScrollView::onTouchCancelled(const Touch& touch) {
    Panel::onTouchCancelled(touch);
    comeToRest();
}

// Degrees clockwise from straight up, as seen from the hub.
float RotateScrollView::bearingOf(Vec2 screen) const {
    const Vec2 arm = toLocal(screen) - wheel_->position();
    return std::atan2(arm.x, arm.y) * 180 / std::numbers::pi_v<float>;
}

void RotateScrollView::comeToRest() {
    const float angle = wheel_->rotation();
    float rest = 0;
    for (size_t i = 0; i + 1 < kRestBoundaries.size(); ++i) {
        // At -30 the wheel is in interval 1, so with steps of 22.5 it rests at -22.5, a glide of
        // 7.5 degrees in 0.25 seconds.
        if (angle < kRestBoundaries[i] && angle >= kRestBoundaries[i + 1])
            rest = -stepDegrees_ * static_cast<float>(i);
    }
    wheel_->run(act::rotateBy(std::abs(rest - angle) / kDegreesPerSecond, rest - angle));
}
