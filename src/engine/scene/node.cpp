/*
 * Keeps the tree of nodes: attach() and detach() change a parent's owning list and its raw draw
 * list together, and have SceneTree run the enter and exit hooks. Those hooks may change the tree
 * again, so state is checked anew after they run. Adding and setZ() merely mark the draw order
 * stale; sorting is left to SceneTree. Rarely needed state sits in Extras, which readers must
 * expect to be null.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "engine/input/dispatch.h"
#include "engine/scene/node_extras.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// Shared by all nodes, so a node gets a new number each time it is attached, even to the same
// parent.
uint64_t arrivals = 0;

bool isAtOrBelow(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

Node::Node() = default;

Node::Node(const Node& other)
    : TimerOwner(),
      enable_shared_from_this(),
      name_(other.name_),
      userData_(other.userData_),
      position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      size_(other.size_),
      rotation_(other.rotation_),
      z_(other.z_),
      tag_(other.tag_),
      color_(other.color_),
      opacity_(other.opacity_),
      visible_(other.visible_),
      cascadeColor_(other.cascadeColor_),
      cascadeOpacity_(other.cascadeOpacity_),
      grey_(other.grey_),
      clips_(other.clips_),
      touchable_(other.touchable_),
      swallows_(other.swallows_) {
    // The update entry and the touch priority are registered for the copy itself, as the entry in
    // `other` refers to `other`.
    if (!other.extras_) return;
    setUpdateEnabled(other.extras_->update != nullptr);
    setTouchPriority(other.extras_->touchPriority);
}

// A child may outlive its parent through another Ref and must not keep a pointer to it.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

Node::Extras& Node::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

// Null when no Ref owns the node, as during construction, where ref() would throw.
Ref<const void> Node::retainForCallback() const {
    return weak_from_this().lock();
}

void Node::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    if (!child) return;
    if (isAtOrBelow(this, *child)) {
        base::logError(fmt::format("The node \"{}\" cannot be added below itself", child->name_));
        return;
    }
    // `child` may be the very element that leaves the former parent's list.
    const Ref<Node> node = child;  // NOLINT(performance-unnecessary-copy-initialization)
    while (node->parent_) node->detach();
    // The loop above repeats because an exit hook may have given the node yet another parent.
    node->parent_ = this;
    node->arrival_ = ++arrivals;
    node->z_ = z.value_or(node->z_);
    node->tag_ = tag.value_or(node->tag_);
    // Appending keeps a sorted list sorted unless the last z is higher: after 0 and 5, another 5
    // fits but a 3 does not.
    if (!drawOrder_.empty() && drawOrder_.back()->z_ > node->z_) drawOrderStale_ = true;
    children_.push_back(node);
    drawOrder_.push_back(node.get());
    // Comes last, so that the enter hooks find the node fully linked.
    if (inScene_) SceneTree::enter(*node);
}

void Node::detach() {
    if (!parent_) return;
    const Ref<Node> self = ref();
    stage::keepUntilFrameEnd(self);
    const uint64_t arrival = arrival_;
    SceneTree::exit(*this);
    // An exit hook may have removed or moved the node already.
    if (!parent_ || arrival != arrival_) return;
    // The lists are cleared of the node before onChildRemoved() runs, and `self` keeps it alive
    // once its owner has let go.
    Node& former = *std::exchange(parent_, nullptr);
    std::erase(former.children_, self);
    std::erase(former.drawOrder_, this);
    former.onChildRemoved(*this);
}

void Node::removeFromParent() {
    // Detaching first lets the exit hooks still see the actions and timers. These are stopped even
    // if there was no parent.
    detach();
    SceneTree::stopActionsAndTimers(*this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findTagged(tag)) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findNode(name, false)) child->removeFromParent();
}

void Node::removeAllChildren() {
    // The copy keeps the loop valid while children leave; one that a hook has moved elsewhere is
    // passed over.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

// Searches level by level: `queue` collects nodes whose children are still to be looked at. With A
// and B below this node, the children of A and then of B follow, before any grandchildren.
Node* Node::findNode(std::string_view name, bool deep) {
    if (deep && name_ == name) return this;
    std::vector<const Node*> queue;
    const Node* searched = this;
    for (size_t next = 0;; searched = queue[next++]) {
        for (const auto& child : searched->children()) {
            if (child->name_ == name) return child.get();
            if (deep && !child->children_.empty()) queue.push_back(child.get());
        }
        if (next == queue.size()) return nullptr;
    }
}

Node* Node::findTagged(int tag) const {
    for (const auto& child : children()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::substitute(std::string_view name, Ref<Node> blank) {
    base::reportProblem(base::Problem::MissingWidget, fmt::format("\"{}\" in \"{}\"", name, name_));
    blank->setName(name);
    auto& substitutes = extras().substitutes;
    // One that is asked for again and again must not pile up.
    const Node& wanted = *blank;
    // The exact class must match, because get() and getChild() cast the result to their type
    // without a check.
    for (const auto& earlier : substitutes) {
        const Node& candidate = *earlier;
        if (candidate.name_ == name && typeid(candidate) == typeid(wanted)) return earlier.get();
    }
    return substitutes.emplace_back(std::move(blank)).get();
}

Ref<Node> Node::cloneSelf() const {
    return Ref<Node>(new Node(*this));
}

Ref<Node> Node::cloneTree() const {
    Ref<Node> copy = cloneSelf();
    // Without a z or tag given, attach() keeps the copied ones, and adding in the same order
    // preserves the order among equal z.
    for (const auto& child : children()) copy->attach(child->cloneTree(), {}, {});
    return copy;
}

void Node::place(Vec2 position, Vec2 anchor) {
    setAnchor(anchor);
    setPosition(position);
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) parent_->drawOrderStale_ = true;
}

Vec2 Node::toScreen(Vec2 local) const {
    return SceneTree::toScreen(*this).apply(local);
}

Vec2 Node::toLocal(Vec2 screen) const {
    return SceneTree::toScreen(*this).unapply(screen);
}

Rect Node::bounds() const {
    return SceneTree::toParent(*this).apply(Rect({}, size()));
}

Rect Node::screenBounds() const {
    return SceneTree::toScreen(*this).apply(Rect({}, size()));
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return inScene_;
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would otherwise turn 300 into 44.
    opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setTouchPriority(int priority) {
    extras().touchPriority = priority;
    input::setFixedPriority(*this, priority);
}

bool Node::hitTest(Vec2 screen) const {
    // Tested in the node's own space, so the empty corners of a rotated node's screenBounds() do
    // not count.
    const Size area = size();
    return area.width > 0 && area.height > 0 && Rect({}, area).contains(toLocal(screen));
}

bool Node::showsContentAt(Vec2 screen) const {
    if (!visible_ || opacity_ == 0) return false;
    // Clipping goes by the plain size, even where a subclass overrides hitTest().
    if (clips_ && !Node::hitTest(screen)) return false;
    if (drawsContent() && hitTest(screen)) return true;
    return std::ranges::any_of(children_,
                               [&](const Ref<Node>& child) { return child->showsContentAt(screen); });
}

Layer::Layer() {
    Node::setSize(stage::designSize());
}

void Layer::blockTouches() {
    setTouchable(true);
    setSwallowTouches(true);
}

}  // namespace engine
