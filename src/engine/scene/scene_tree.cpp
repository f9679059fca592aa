/*
 * Walks the tree for the work that spans several nodes: entering and leaving the scene, mapping
 * between spaces, drawing, and gathering touch candidates. Drawing and touch share one sorted
 * child list, read forwards to paint and backwards to find the frontmost node. sortChildren() has
 * to run before either reads it, as changes elsewhere only mark it stale.
 */
#include "engine/scene/scene_tree.h"

#include <numbers>

#include "engine/input/input.h"
#include "engine/scene/node_extras.h"

namespace engine {
namespace {

// Room, in points, for badges and glows that stand out from the node they belong to.
constexpr float kOverhang = 80;

bool isNearClip(const Node& node, const Transform& parentToWindow, const PixelBox& clip) {
    const Rect box = node.bounds();
    // A node without a size only groups others, which may lie anywhere.
    if (box.size.width <= 0 || box.size.height <= 0) return true;
    // Widened on every side in the parent's space: a box of 100 by 40 at the origin becomes 260 by
    // 200 from (-80, -80).
    const Rect reach(box.left() - kOverhang, box.bottom() - kOverhang, box.size.width + 2 * kOverhang,
                     box.size.height + 2 * kOverhang);
    return !PixelBox::snapped(parentToWindow.apply(reach)).within(clip).isEmpty();
}

}  // namespace

// The hooks may change the tree in any way, hence the copies of the child lists and the repeated checks.

void SceneTree::enter(Node& node) {
    if (node.inScene_) return;
    // Set before the hook, so a child added in onEnter() enters through attach(); the check above
    // then stops a second entry from the loop.
    node.inScene_ = true;
    node.onEnter();
    for (const auto& child : std::vector(node.children_)) {
        if (node.inScene_ && child->parent_ == &node) enter(*child);
    }
}

void SceneTree::exit(Node& node) {
    if (!node.inScene_) return;
    node.inScene_ = false;
    if (input::hasFocus(node)) input::clearFocus();
    for (const auto& child : std::vector(node.children_)) {
        if (!node.inScene_ && child->parent_ == &node) exit(*child);
    }
    node.onExit();
}

void SceneTree::stopActionsAndTimers(Node& node) {
    node.stopAllActions();
    node.unscheduleAll();
    for (const auto& child : node.children_) stopActionsAndTimers(*child);
}

Transform SceneTree::toParent(const Node& node) {
    // Scales, then rotates, then moves.
    Transform map{node.scale_.x, 0, 0, node.scale_.y, node.position_.x, node.position_.y};
    if (node.rotation_ != 0) {
        const float radians = node.rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        map.a = cosine * node.scale_.x;
        map.b = -sine * node.scale_.x;
        map.c = sine * node.scale_.y;
        map.d = cosine * node.scale_.y;
    }
    if (node.anchor_.x != 0 || node.anchor_.y != 0) {
        // The position is where the anchor point lands, so the corner is shifted back from it. A
        // node of 100 by 50 at (10, 10), with scale 2 and anchor (0.5, 0.5), has its corner at
        // (-90, -40).
        const Vec2 corner = map.apply(-node.size().at(node.anchor_.x, node.anchor_.y));
        map.tx = corner.x;
        map.ty = corner.y;
    }
    return map;
}

Transform SceneTree::toScreen(const Node& node) {
    return node.parent_ ? toScreen(*node.parent_) * toParent(node) : toParent(node);
}

void SceneTree::sortChildren(Node& node) {
    if (!node.drawOrderStale_) return;
    node.drawOrderStale_ = false;
    // The arrival number settles equal z, since this sort does not keep the order of equals by
    // itself.
    std::ranges::sort(node.drawOrder_, [](const Node* first, const Node* second) {
        return first->z_ != second->z_ ? first->z_ < second->z_ : first->arrival_ < second->arrival_;
    });
}

void SceneTree::skipClippedChildren(Node& node) {
    node.extras().skipsClippedChildren = true;
}

void SceneTree::draw(Node& node, Canvas::State& state, const Transform& parentToWindow, Tint inherited) {
    if (!node.visible_) return;
    const Transform toWindow = parentToWindow * toParent(node);
    const Tint own = inherited.times(node.color_, node.opacity_);
    // Colour and opacity cascade separately; what is not passed on is replaced by what this node
    // inherited, not by a neutral tint.
    const Tint passedOn{node.cascadeColor_ ? own.color : inherited.color,
                        node.cascadeOpacity_ ? own.opacity : inherited.opacity};

    // By index, as a node's draw() may add or remove children.
    size_t next = 0;
    // Both passes share `next`. With z of -2, -1, 0 and 3, the first stops at index 2, the node
    // draws itself, and the second goes on from there.
    const auto drawChildren = [&](bool onlyBehind) {
        const auto hasNext = [&] {
            return next < node.drawOrder_.size() && (!onlyBehind || node.drawOrder_[next]->z_ < 0);
        };
        sortChildren(node);
        if (!hasNext()) return;
        // Kept in a local so that push and pop stay paired if a child's draw() changes the
        // setting.
        const bool clips = node.clips_;
        if (clips) state.pushClip(toWindow.apply(Rect({}, node.size())));
        const bool skips = node.extras_ && node.extras_->skipsClippedChildren;
        while (!state.clip().isEmpty() && hasNext()) {
            Node& child = *node.drawOrder_[next++];
            if (!skips || isNearClip(child, toWindow, state.clip())) draw(child, state, toWindow, passedOn);
        }
        if (clips) state.popClip();
    };

    drawChildren(true);
    // Set only now, because the children behind have written their own values to the same state.
    state.toWindow = toWindow;
    state.tint = own;
    state.grey = node.grey_;
    Canvas canvas(state);
    node.draw(canvas);
    drawChildren(false);
}

// Children come before their node, the topmost first. A touchable node is listed wherever the
// point lies, while a clipping one keeps its children out when the point is outside its size.
void SceneTree::collectTouchable(Node& node, Vec2 screen, std::vector<Ref<Node>>& found) {
    if (!node.visible_) return;
    if (!node.clips_ || node.Node::hitTest(screen)) {
        sortChildren(node);
        for (size_t i = node.drawOrder_.size(); i-- > 0;)
            collectTouchable(*node.drawOrder_[i], screen, found);
    }
    if (node.touchable_) found.push_back(node.ref());
}

}  // namespace engine
