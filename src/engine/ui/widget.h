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
    Widget(const Widget& other);

    void setSize(Size size) override;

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

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // Whether a drag of this travel that began on the widget is its own, so that no view around it scrolls.
    virtual bool keepsDrag(Vec2 /*travel*/) const { return false; }

protected:
    Ref<Node> cloneSelf() const override;
    // The widget's own reaction to its touch, which comes before the callback.
    virtual void react(const Touch& /*touch*/, TouchEvent /*event*/) {}
    // Reacts and tells the callback.
    void deliver(const Touch& touch, TouchEvent event);
    // The current touch will not count as a tap, however it ends.
    void spoilTap() { tapSpoiled_ = true; }
    bool isEnabledWithAncestors() const;
    // Takes the size of the widget's content, unless it has been given one.
    void fitTo(Size natural);
    void forgetGivenSize() { sizeGiven_ = false; }

private:
    void release(const Touch& touch, TouchEvent event);

    TouchCallback touchCallback_;
    Touch touch_;
    std::optional<int> finger_;
    bool claiming_ = false;
    bool tapSpoiled_ = false;
    bool sizeGiven_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
