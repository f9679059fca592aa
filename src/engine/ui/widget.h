// Base of everything in a layout: a node that is touched within its size and tells a callback about it.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// Anchored at its centre, swallowing, and not touchable until it is made so. Three states are separate:
// touchable (it is offered touches), enabled (it and the widgets below it claim them) and bright (its look).
// Setting a value in code never fires an event.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchEvent event)>;

    Widget();

    // Each of these makes the widget touchable and replaces the one callback it has. A release outside the
    // widget is Cancelled.
    void onTouch(TouchCallback callback);
    void onTap(std::function<void()> callback);
    void onTap(std::function<void(Widget& sender)> callback);
    // The touch that the callback is being told about.
    const Touch& touch() const { return touch_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    // While a finger is down on it; may also be set to hold the pressed look.
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    Ref<Node> cloneSelf() const override;

private:
    TouchCallback touchCallback_;
    Touch touch_;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
