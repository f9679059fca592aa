#include "engine/ui/widget.h"

#include "engine/input/input.h"
#include "engine/ui/callback.h"

namespace engine {

Widget::Widget() {
    Node::setAnchor(kCenter);
    setSwallowTouches(true);
    setCascadeOpacity(true);
}

// The finger that is down on the other widget is not down on the copy.
Widget::Widget(const Widget& other)
    : Node(other),
      touchCallback_(other.touchCallback_),
      sizeGiven_(other.sizeGiven_),
      enabled_(other.enabled_),
      bright_(other.bright_),
      pressed_(other.pressed_ && !other.finger_) {}

Ref<Node> Widget::cloneSelf() const {
    return std::make_shared<Widget>(*this);
}

void Widget::setSize(Size size) {
    sizeGiven_ = true;
    Node::setSize(size);
}

void Widget::fitTo(Size natural) {
    if (!sizeGiven_) Node::setSize(natural);
}

void Widget::onTouch(TouchCallback callback) {
    touchCallback_ = std::move(callback);
    setTouchable(true);
}

void Widget::onTap(std::function<void()> callback) {
    onTap([callback = std::move(callback)](Widget&) {
        if (callback) callback();
    });
}

void Widget::onTap(std::function<void(Widget&)> callback) {
    onTouch([callback = std::move(callback)](Widget& sender, TouchEvent event) {
        if (event == TouchEvent::Ended && !sender.tapSpoiled_ && callback) callback(sender);
    });
}

bool Widget::isEnabledWithAncestors() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

// A widget that was out of the scene when its finger lifted has never heard of it.
void Widget::onEnter() {
    if (!finger_ || claiming_ || input::hasClaimed(*finger_, *this)) return;
    finger_.reset();
    pressed_ = false;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.position) || !isEnabledWithAncestors()) return false;
    // A second finger is claimed, so that it does not fall through, but the widget follows only the first.
    if (finger_ && finger_ != touch.id && input::hasClaimed(*finger_, *this)) return true;
    finger_ = touch.id;
    pressed_ = true;
    claiming_ = true;
    deliver(touch, TouchEvent::Began);
    claiming_ = false;
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    pressed_ = hitTest(touch.position);
    deliver(touch, TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    const bool counts = hitTest(touch.position) && isEnabledWithAncestors();
    release(touch, counts ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    release(touch, TouchEvent::Cancelled);
}

void Widget::release(const Touch& touch, TouchEvent event) {
    if (finger_ != touch.id) return;
    finger_.reset();
    pressed_ = false;
    deliver(touch, event);
}

void Widget::deliver(const Touch& touch, TouchEvent event) {
    touch_ = touch;
    if (event == TouchEvent::Began) tapSpoiled_ = false;
    react(touch, event);
    notify(touchCallback_, *this, event);
}

}  // namespace engine
