// Internal: the walks over the tree of nodes. They see a view's inner nodes, which Node::children() hides.
#pragma once

#include <vector>

#include "engine/render/canvas_state.h"
#include "engine/scene/node.h"

namespace engine {

class SceneTree {
public:
    static void enter(Node& node);
    static void exit(Node& node);
    static void stopActionsAndTimers(Node& node);

    static Transform toParent(const Node& node);
    static Transform toScreen(const Node& node);

    // From now on, a child of `node` whose own box lies well outside the clip is not drawn, nor anything
    // below it.
    static void skipClippedChildren(Node& node);
    static void draw(Node& node, Canvas::State& state, const Transform& parentToWindow, Tint inherited);
    // Appends the touchable nodes that are neither hidden nor clipped away at that point, topmost first.
    static void collectTouchable(Node& node, Vec2 screen, std::vector<Ref<Node>>& found);

private:
    static void sortChildren(Node& node);
};

}  // namespace engine
