/*
 * Decides which nodes hear of a touch. touchDown() offers a new finger to nodes with a fixed
 * priority, then to the overlay's and the scene's; those that accept become its claimers and are
 * told of its moves and its end. The first claimer that swallows touches ends the offer, and its
 * ancestors become watchers, one of which may take the touch over during a move. Callbacks can
 * change all of this, so each Finger is held by a shared pointer and outlives its removal from the
 * map.
 */
#include "engine/input/dispatch.h"

#include <map>

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/stage.h"

namespace engine::input {
namespace {

using WeakNodes = std::vector<base::Weak<Node>>;

// A finger that is down. Every callback may change it, so its lists are walked as copies.
struct Finger {
    Touch touch;
    WeakNodes claimers;
    base::Weak<Node> swallower;
    WeakNodes watchers;  // the swallower's ancestors, or the one of them that took the touch over
    bool takenOver = false;
    bool lifted = false;
};

struct Dispatch {
    std::map<int, Ref<Finger>> fingers;
    // Ascending, so -2 is offered a touch before -1; only negative priorities are kept.
    std::multimap<int, base::Weak<Node>> fixed;  // by priority
};

Dispatch& dispatch() {
    return *base::singleton<Dispatch>();
}

Ref<Finger> fingerDown(int id) {
    const auto found = dispatch().fingers.find(id);
    return found == dispatch().fingers.end() ? nullptr : found->second;
}

bool holds(const WeakNodes& nodes, const Node& node) {
    return std::ranges::find(nodes, &node, &base::Weak<Node>::get) != nodes.end();
}

bool drop(WeakNodes& nodes, const Node& node) {
    return std::erase_if(nodes, [&](const auto& entry) { return entry.get() == &node; }) > 0;
}

std::vector<Ref<Node>> alive(const WeakNodes& nodes) {
    std::vector<Ref<Node>> result;
    for (const auto& node : nodes) {
        // The strong references keep the nodes alive through a round of callbacks, even if one of
        // them removes another.
        if (node) result.push_back(node->ref());
    }
    return result;
}

bool hasFixedPriority(const Node& node) {
    return std::ranges::any_of(dispatch().fixed,
                               [&](const auto& entry) { return entry.second.get() == &node; });
}

bool isReachable(const Node& node) {
    return node.isInScene() || hasFixedPriority(node);
}

bool takesOffers(const Node& node) {
    if (!node.isTouchable()) return false;
    return node.isInScene() ? node.isShown() : node.isVisible() && hasFixedPriority(node);
}

bool isBelow(const Node& node, const Node& ancestor) {
    return node.parent() && (node.parent() == &ancestor || isBelow(*node.parent(), ancestor));
}

std::vector<Ref<Node>> candidatesAt(Vec2 position) {
    std::vector<Ref<Node>> inTree;
    if (Node* overlay = stage::overlay()) SceneTree::collectTouchable(*overlay, position, inTree);
    if (Node* scene = stage::scene()) SceneTree::collectTouchable(*scene, position, inTree);

    std::vector<Ref<Node>> candidates;
    for (const auto& [priority, node] : dispatch().fixed) {
        if (node) candidates.push_back(node->ref());
    }
    // A node with a fixed priority already stands in the list and must not be offered the touch
    // twice.
    std::ranges::copy_if(inTree, std::back_inserter(candidates),
                         [](const auto& node) { return !hasFixedPriority(*node); });
    return candidates;
}

void cancelClaim(Finger& finger, Node& claimer) {
    // Dropped before the call, so a callback that cancels again finds no claim.
    if (drop(finger.claimers, claimer) && isReachable(claimer)) claimer.onTouchCancelled(finger.touch);
}

void cancelWatch(Finger& finger, Node& watcher) {
    if (drop(finger.watchers, watcher) && watcher.isInScene()) {
        watcher.onChildTouch(finger.touch, TouchEvent::Cancelled);
    }
}

void takeOver(Finger& finger, const Node& taker) {
    finger.takenOver = true;
    // Only the swallower loses its claim; claimers that accepted the touch before it keep theirs.
    // The temporary reference keeps the node alive through its callback.
    if (finger.swallower) cancelClaim(finger, *finger.swallower->ref());
    for (const auto& watcher : alive(finger.watchers)) {
        if (watcher.get() != &taker) cancelWatch(finger, *watcher);
    }
}

void tellWatchers(Finger& finger, TouchEvent event) {
    for (const auto& watcher : alive(finger.watchers)) {
        if (!holds(finger.watchers, *watcher) || !watcher->isInScene()) continue;
        const Node* swallower = finger.takenOver ? nullptr : finger.swallower.get();
        if (swallower && swallower->isInScene() && !isBelow(*swallower, *watcher)) {
            cancelWatch(finger, *watcher);  // the claimer was dragged out of it
        } else if (watcher->onChildTouch(finger.touch, event) && event == TouchEvent::Moved) {
            // Returning true counts only for a move. If the watcher does so again on later moves,
            // nothing is left to cancel.
            takeOver(finger, *watcher);
        }
    }
}

void tell(Finger& finger, TouchEvent event, void (Node::*hook)(const Touch&)) {
    // Watchers come first: a list that takes over on this move has its row's claim cancelled
    // before the row would hear of the move.
    tellWatchers(finger, event);
    for (const auto& claimer : alive(finger.claimers)) {
        if (!holds(finger.claimers, *claimer) || !isReachable(*claimer)) continue;
        if (event != TouchEvent::Moved) drop(finger.claimers, *claimer);
        (*claimer.*hook)(finger.touch);
    }
}

// The finger stays known while its last event is delivered, so that a callback can still cancel a claim.
void lift(int id, TouchEvent event) {
    const Ref<Finger> finger = fingerDown(id);
    if (!finger || std::exchange(finger->lifted, true)) return;
    tell(*finger, event, event == TouchEvent::Ended ? &Node::onTouchEnded : &Node::onTouchCancelled);
    finger->watchers.clear();
    // A callback may have put a new finger under the same id, which must stay.
    if (fingerDown(id) == finger) dispatch().fingers.erase(id);
}

void swallow(Finger& finger, Node& claimer) {
    finger.swallower = &claimer;
    for (Node* ancestor = claimer.parent(); ancestor; ancestor = ancestor->parent()) {
        // From the parent upwards, so of two nested lists the inner one gets the first chance to
        // take over.
        finger.watchers.emplace_back(ancestor);
    }
    tellWatchers(finger, TouchEvent::Began);
}

}  // namespace

void setFixedPriority(Node& node, int priority) {
    auto& fixed = dispatch().fixed;
    // Any former entry goes first, so a priority of 0 or more simply ends the fixed one.
    std::erase_if(fixed, [&](const auto& entry) { return !entry.second || entry.second.get() == &node; });
    if (priority < 0) fixed.emplace(priority, &node);
}

void touchDown(int id, Vec2 position) {
    // If the id is still down, its old claimers get their end before the finger is replaced.
    lift(id, TouchEvent::Cancelled);
    if (const Node* focused = focusedNode(); focused && !focused->hitTest(position)) clearFocus();

    const auto finger = std::make_shared<Finger>(Touch{id, position, position, position});
    dispatch().fingers[id] = finger;
    for (const auto& node : candidatesAt(position)) {
        if (finger->lifted) return;
        // Asked just before each offer, as the callback of an earlier node may have hidden this
        // one.
        if (!takesOffers(*node) || !node->onTouchBegan(finger->touch)) continue;
        finger->claimers.emplace_back(node);
        // The finger was lifted within onTouchBegan, when the node was not yet a claimer, so
        // lift() passed it over.
        if (finger->lifted) return cancelClaim(*finger, *node);
        if (node->swallowsTouches()) return swallow(*finger, *node);
    }
}

void touchMove(int id, Vec2 position) {
    const Ref<Finger> finger = fingerDown(id);
    if (!finger || position == finger->touch.position) return;
    // A move from (10, 10) to (14, 10) leaves (10, 10) as the previous position.
    finger->touch.previous = std::exchange(finger->touch.position, position);
    tell(*finger, TouchEvent::Moved, &Node::onTouchMoved);
}

void touchUp(int id, Vec2 position) {
    const Ref<Finger> finger = fingerDown(id);
    if (!finger) return;
    finger->touch.previous = std::exchange(finger->touch.position, position);
    lift(id, TouchEvent::Ended);
}

void cancelAllTouches() {
    // A copy is walked, since lift() erases from the map.
    for (const auto& [id, finger] : std::map(dispatch().fingers)) lift(id, TouchEvent::Cancelled);
}

void cancelTouch(int id, Node& claimer) {
    if (const Ref<Finger> finger = fingerDown(id)) cancelClaim(*finger, claimer);
}

void wheel(Vec2 position, float steps) {
    const Node* swallower = nullptr;
    const auto candidates = candidatesAt(position);
    for (const auto& node : candidates) {
        // A list scrolls under the pointer even where a row of it would swallow the touch.
        if (swallower && !isBelow(*swallower, *node)) continue;
        // Nodes with a fixed priority come from candidatesAt() without a test of the position.
        if (!takesOffers(*node) || !node->hitTest(position)) continue;
        if (node->onWheel(position, steps)) return;
        if (!swallower && node->swallowsTouches()) swallower = node.get();
    }
}

bool hasClaimed(int id, const Node& node) {
    const Ref<Finger> finger = fingerDown(id);
    // A watcher that took over is not among the claimers but holds the touch all the same.
    return finger && (holds(finger->claimers, node) || (finger->takenOver && holds(finger->watchers, node)));
}

Node* swallowerOf(int id) {
    const Ref<Finger> finger = fingerDown(id);
    return finger ? finger->swallower.get() : nullptr;
}

}  // namespace engine::input
