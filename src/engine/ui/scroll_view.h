// A clipped window onto larger content that is dragged or wheeled.
#pragma once

#include "engine/ui/sliding_view.h"

namespace engine {

// Children go to the content, whose top-left corner starts at the view's. A drag that the view takes
// cancels the touch of the child it began on; the view's own touch callback hears of its children's touches.
class ScrollView : public SlidingView {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Event { Scrolled, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    void setDirection(Direction direction);
    Direction direction() const { return direction_; }
    void setBounce(bool bounce);
    // Never smaller than the view.
    Size innerSize();
    void setInnerSize(Size size);
    void setSize(Size size) override;

    // How far the view's top-left corner lies right of and below the content's.
    Vec2 offset() const;
    // Each glides for `seconds`, or jumps.
    void scrollTo(Vec2 offset, float seconds = 0);
    void scrollToTop(float seconds = 0);
    void scrollToBottom(float seconds = 0);
    // Along the view's direction: 0 is the top or left end.
    void scrollToPercent(float percent, float seconds = 0);
    // Just far enough to show a node of the content.
    void reveal(const Node& node);
    void onScroll(std::function<void(Event)> callback);

    bool keepsDrag(Vec2 travel) const override;
    bool onWheel(Vec2 screen, float steps) override;

protected:
    Ref<Node> cloneSelf() const override;
    void advance(float dt) override;
    void grab() override;
    void dragBy(Vec2 delta) override;
    void letGo(Vec2 velocity) override;

private:
    Vec2 maxOffset() const;
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongDirection(Vec2 vector) const;
    void placeContent();
    // A move that the user caused, which is announced.
    void moveTo(Vec2 offset);
    void coast(float dt);
    void emit(Event event);

    std::function<void(Event)> scrollCallback_;
    Direction direction_;
    Size inner_;
    Vec2 offset_;
    Vec2 velocity_;  // of the offset, in points a second
    std::optional<Glide> glide_;
    bool wheeling_ = false;
    bool bounce_ = false;
};

}  // namespace engine
