// Where touches, the wheel and the keyboard enter the scene: from the window, or from a test.
#pragma once

#include <string_view>

#include "base/lifetime.h"
#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Receives the keyboard while it has the focus.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    // Typed, committed by the input method, or pasted.
    virtual void onTextInput(std::string_view utf8) = 0;
    // The input method's unfinished text; empty when there is none.
    virtual void onComposition(std::string_view utf8) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;
};

namespace input {

// A touch is offered to the touchable nodes: fixed priorities first, then the overlay and the scene, topmost
// first and children before their parent, skipping what is hidden or clipped away at that point. Every node
// that claims it gets the rest of it; the first claimer that swallows ends the offer.
void touchDown(int finger, Vec2 position);
void touchMove(int finger, Vec2 position);
void touchUp(int finger, Vec2 position);
void cancelAllTouches();
// Ends the touch for one claimer, which is told that it was cancelled.
void cancelTouch(int finger, Node& claimer);
// Positive steps turn the wheel away from the user. Offered like a touch, and stopped by what swallows one.
void wheel(Vec2 position, float steps);

// A touch that begins outside `node` takes the focus away before anything else sees the touch.
void focus(Node& node, TextInputTarget& target);
void clearFocus();
bool hasFocus(const Node& node);
void typeText(std::string_view utf8);
void compose(std::string_view utf8);
void pressKey(Key key);

// Whether `node` has claimed the touch of a finger that is down, and which node swallowed it, if any.
bool hasClaimed(int finger, const Node& node);
Node* swallowerOf(int finger);

}  // namespace input
}  // namespace engine
