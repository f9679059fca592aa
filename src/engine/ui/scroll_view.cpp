#include "engine/ui/scroll_view.h"

#include "engine/ui/callback.h"

namespace engine {
namespace {

constexpr float kWheelStep = 70;
constexpr float kWheelSeconds = 0.15f;
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kEdgeFriction = 35;
constexpr float kSpring = 12;
// Points a second.
constexpr float kMinSpeed = 15;
constexpr float kMaxSpeed = 4000;
// The part of a drag that the content follows beyond its ends.
constexpr float kOverdrag = 0.4f;

// One frame of free movement along one axis whose offsets run from 0 to `end`.
void coastAxis(float& offset, float& velocity, float end, bool bounce, float dt) {
    offset += velocity * dt;
    const float inside = std::clamp(offset, 0.0f, end);
    velocity *= std::exp(-dt * (offset == inside ? kFriction : kEdgeFriction));
    if (std::abs(velocity) < kMinSpeed) velocity = 0;
    const float beyond = bounce ? (offset - inside) * std::exp(-dt * kSpring) : 0;
    offset = std::abs(beyond) < 0.5f ? inside : inside + beyond;
}

// The least shift that brings the span from `low` to `high` into a window from 0 to `length`; of a span that
// is too long, its low end.
float shiftToShow(float low, float high, float length) {
    return std::min(low, std::max(0.0f, high - length));
}

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : SlidingView(size), direction_(direction) {
    placeContent();
}

Ref<Node> ScrollView::cloneSelf() const {
    return std::make_shared<ScrollView>(*this);
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
}

void ScrollView::setBounce(bool bounce) {
    bounce_ = bounce;
}

void ScrollView::onScroll(std::function<void(Event)> callback) {
    scrollCallback_ = std::move(callback);
}

void ScrollView::emit(Event event) {
    notify(scrollCallback_, event);
}

// --- Geometry

Size ScrollView::innerSize() {
    layOut();
    return content().size();
}

void ScrollView::setInnerSize(Size size) {
    if (size == inner_) return;
    inner_ = size;
    offset_ = clamped(offset_);
    placeContent();
}

void ScrollView::setSize(Size size) {
    SlidingView::setSize(size);
    offset_ = clamped(offset_);
    placeContent();
}

Vec2 ScrollView::offset() const {
    return offset_;
}

Vec2 ScrollView::maxOffset() const {
    return {std::max(0.0f, inner_.width - width()), std::max(0.0f, inner_.height - height())};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 end = maxOffset();
    return {std::clamp(offset.x, 0.0f, end.x), std::clamp(offset.y, 0.0f, end.y)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {direction_ == Direction::Vertical ? 0 : vector.x,
            direction_ == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::placeContent() {
    const Vec2 end = maxOffset();
    content().setSize({width() + end.x, height() + end.y});
    content().setPosition({-offset_.x, offset_.y - end.y});
}

// --- Scrolling by code

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    layOut();
    velocity_ = {};
    wheeling_ = false;
    glide_.reset();
    if (std::isnan(offset.x) || std::isnan(offset.y)) return;
    if (seconds > 0) {
        glide_ = Glide{offset_, clamped(offset), seconds};
    } else {
        offset_ = clamped(offset);
        placeContent();
    }
}

void ScrollView::scrollToTop(float seconds) {
    scrollTo({offset_.x, 0}, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    layOut();
    scrollTo({offset_.x, maxOffset().y}, seconds);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    layOut();
    scrollTo(offset_ + alongDirection(maxOffset() * (percent / 100) - offset_), seconds);
}

void ScrollView::reveal(const Node& node) {
    layOut();
    const Rect box = node.screenBounds();
    const Vec2 topLeft = toLocal(box.at(0, 1));
    const Vec2 bottomRight = toLocal(box.at(1, 0));
    const Vec2 shift(shiftToShow(topLeft.x, bottomRight.x, width()),
                     shiftToShow(height() - topLeft.y, height() - bottomRight.y, height()));
    scrollTo(offset_ + alongDirection(shift));
}

// --- Scrolling by the user

bool ScrollView::keepsDrag(Vec2 travel) const {
    const Vec2 along = alongDirection(travel);
    return along.lengthSquared() >= (travel - along).lengthSquared();
}

void ScrollView::grab() {
    layOut();
    velocity_ = {};
    glide_.reset();
}

void ScrollView::dragBy(Vec2 delta) {
    const Vec2 wanted = offset_ + alongDirection({-delta.x, delta.y});
    if (!bounce_) return moveTo(clamped(wanted));
    const Vec2 inside = clamped(wanted) - clamped(offset_);
    moveTo(offset_ + inside + (wanted - offset_ - inside) * kOverdrag);
}

void ScrollView::letGo(Vec2 velocity) {
    velocity_ = alongDirection({-velocity.x, velocity.y});
    if (velocity_.length() > kMaxSpeed) velocity_ = velocity_.normalized() * kMaxSpeed;
}

bool ScrollView::onWheel(Vec2 screen, float steps) {
    if (!takesWheelAt(screen)) return false;
    layOut();
    const bool sideways =
        direction_ == Direction::Horizontal || (direction_ == Direction::Both && maxOffset().y == 0);
    if ((sideways ? maxOffset().x : maxOffset().y) == 0) return false;
    // Quick turns add up instead of each starting from where the last has got to.
    const Vec2 from = glide_ && wheeling_ ? glide_->to : offset_;
    scrollTo(from - (sideways ? Vec2(1, 0) : Vec2(0, 1)) * (steps * kWheelStep), kWheelSeconds);
    wheeling_ = true;
    return true;
}

void ScrollView::advance(float dt) {
    if (!glide_) return coast(dt);
    const Vec2 next = clamped(glide_->advance(dt));
    if (glide_->hasArrived()) glide_.reset();
    if (wheeling_) return moveTo(next);
    offset_ = next;
    placeContent();
}

void ScrollView::coast(float dt) {
    Vec2 next = offset_;
    coastAxis(next.x, velocity_.x, maxOffset().x, bounce_, dt);
    coastAxis(next.y, velocity_.y, maxOffset().y, bounce_, dt);
    moveTo(next);
}

void ScrollView::moveTo(Vec2 offset) {
    if (offset == offset_) return;
    const Vec2 before = std::exchange(offset_, offset);
    const Vec2 end = maxOffset();
    placeContent();
    emit(Event::Scrolled);
    if (before.y > 0 && offset.y <= 0) emit(Event::ReachedTop);
    if (before.y < end.y && offset.y >= end.y) emit(Event::ReachedBottom);
    if (before.x > 0 && offset.x <= 0) emit(Event::ReachedLeft);
    if (before.x < end.x && offset.x >= end.x) emit(Event::ReachedRight);
}

}  // namespace engine
