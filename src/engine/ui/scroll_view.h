// A clipped window onto larger content that is dragged or wheeled.
#pragma once

#include "engine/ui/panel.h"

namespace engine {

// Children go to the content, whose top-left corner starts at the view's. A drag that the view takes
// cancels the touch of the child it began on; the view's own touch callback hears of its children's touches.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Event { Scrolled, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    void setDirection(Direction direction);
    void setBounce(bool bounce);
    // Never smaller than the view.
    Size innerSize();
    void setInnerSize(Size size);
    Node& content();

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
};

}  // namespace engine
