// Base of the views whose children lie on a clipped content node that the user drags.
#pragma once

#include "engine/ui/panel.h"

namespace engine {

// Tells taps from drags, on the view itself and on its children, and settles which of several nested views
// a drag belongs to: the innermost whose keepsDrag() wants it.
class SlidingView : public Panel {
public:
    explicit SlidingView(Size size);
    SlidingView(const SlidingView& other);

    Node& content() { return *content_; }
    const std::vector<Ref<Node>>& children() const override { return content_->children(); }
    void removeAllChildren() override;
    // Places the children now. The view does so itself in every frame.
    virtual void layOut() {}
    bool isDragging() const { return dragging_; }

    bool onChildTouch(const Touch& touch, TouchEvent event) override;

protected:
    // A move that slows down towards its end.
    struct Glide {
        // The place after another `dt` seconds.
        Vec2 advance(float dt);
        bool hasArrived() const { return elapsed >= duration; }

        Vec2 from;
        Vec2 to;
        float duration = 0;
        float elapsed = 0;
    };

    // One frame in which no finger is on the view.
    virtual void advance(float dt) = 0;
    // A finger has come down, has dragged, has gone. Both vectors are in the view's own space.
    virtual void grab() = 0;
    virtual void dragBy(Vec2 delta) = 0;
    virtual void letGo(Vec2 velocity) = 0;
    virtual void onContentRemoved(Node& /*child*/) {}
    bool takesWheelAt(Vec2 screen) const;

    void draw(Canvas& canvas) override;
    void attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) override;
    void react(const Touch& touch, TouchEvent event) override;

private:
    class Content;

    void createContent();
    void tick(float dt);
    bool isHeldByAnother(int finger) const;
    bool shouldTakeDrag(const Touch& touch) const;
    void follow(const Touch& touch);
    void endHold(bool mayCoast);

    Node* content_ = nullptr;
    std::optional<int> holder_;  // the finger that is down
    Vec2 draggedThisFrame_;
    Vec2 dragVelocity_;
    bool dragging_ = false;
};

}  // namespace engine
