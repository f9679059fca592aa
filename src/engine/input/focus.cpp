#include "engine/input/dispatch.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine::input {
namespace {

struct Focus {
    base::Weak<Node> node;
    TextInputTarget* target = nullptr;  // lives as long as the node
};

Focus& current() {
    return *base::singleton<Focus>();
}

// A field that was hidden while it had the focus must not go on taking what is typed.
TextInputTarget* receiver() {
    const Node* node = focusedNode();
    if (node && node->isInScene() && !node->isShown()) clearFocus();
    return focusedNode() ? current().target : nullptr;
}

}  // namespace

Node* focusedNode() {
    return current().node.get();
}

void focus(Node& node, TextInputTarget& target) {
    if (!hasFocus(node)) clearFocus();
    current() = {&node, &target};
}

void clearFocus() {
    const Focus former = std::exchange(current(), {});
    if (former.node) former.target->onFocusLost();
}

bool hasFocus(const Node& node) {
    return focusedNode() == &node;
}

void typeText(std::string_view utf8) {
    if (auto* target = receiver()) target->onTextInput(utf8);
}

void compose(std::string_view utf8) {
    if (auto* target = receiver()) target->onComposition(utf8);
}

void pressKey(Key key) {
    if (auto* target = receiver()) target->onKey(key);
}

}  // namespace engine::input
