// A node's actions and updates. Both are listed apart from the tree, so that idle nodes cost a frame nothing.
#include "engine/action/actions.h"
#include "engine/frame.h"
#include "engine/roster.h"
#include "engine/scene/node_extras.h"

namespace engine {

// One running action, listed both in the roster of all actions and in its node's Extras. The
// references point into that node and must not be used once it is destroyed; ~Extras sets `ended`
// so that the roster passes the entry over.
struct RunningAction {
    void advance(float dt) {
        if (paused || !node.isInScene()) return;
        if (!std::exchange(started, true)) action->start(node);
        action->elapsed_ += dt;
        // A time within the tolerance of the end counts as the end, and the last seek gets the
        // exact duration.
        const bool last = action->elapsed_ + frame::kTimeTolerance >= action->duration_;
        if (last) action->elapsed_ = action->duration_;
        action->seek({node, ended}, action->elapsed_);
        // The seek may have stopped this action or destroyed the node, and `ofNode` with it, so
        // `ended` is checked first.
        if (last && !ended) end();
    }

    void stop() {
        // Unlisted before abort(), so that code run from there no longer finds this action on the
        // node.
        end();
        if (started) action->abort(node);
    }

    void end() {
        ended = true;
        std::erase(ofNode, this);
    }

    Node& node;
    std::vector<RunningAction*>& ofNode;
    const bool& paused;
    Ref<Action> action;
    int tag;
    bool started = false;
    bool ended = false;
};

struct UpdatedNode {
    Node& node;
    bool ended = false;
};

namespace {

Roster<RunningAction>& allActions() {
    return *base::singleton<Roster<RunningAction>>();
}

Roster<UpdatedNode>& allUpdates() {
    return *base::singleton<Roster<UpdatedNode>>();
}

template <class Predicate>
void stopWhere(const std::vector<RunningAction*>& actions, Predicate matches) {
    // Backwards, since stop() erases the entry from this same vector and shifts those after it.
    for (size_t i = actions.size(); i-- > 0;) {
        if (matches(*actions[i])) actions[i]->stop();
    }
}

}  // namespace

Node::Extras::~Extras() {
    // Set directly, as end() would erase from the list being walked.
    for (RunningAction* running : actions) running->ended = true;
    if (update) update->ended = true;
}

Action* Node::run(const Ref<Action>& action, int tag) {
    if (!action) return nullptr;
    // An action that already runs on this node starts over instead of being listed twice.
    stopAction(action.get());
    action->setElapsed(0);
    Extras& own = extras();
    own.actions.push_back(allActions().add({*this, own.actions, own.actionsPaused, action, tag}));
    return action.get();
}

Action* Node::actionByTag(int tag) const {
    if (!extras_) return nullptr;
    const auto found = std::ranges::find(extras_->actions, tag, &RunningAction::tag);
    return found == extras_->actions.end() ? nullptr : (*found)->action.get();
}

bool Node::hasActions() const {
    return extras_ && !extras_->actions.empty();
}

void Node::stopAction(const Action* action) {
    if (extras_) stopWhere(extras_->actions, [&](auto& running) { return running.action.get() == action; });
}

void Node::stopActionsByTag(int tag) {
    if (extras_) stopWhere(extras_->actions, [&](auto& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    if (extras_) stopWhere(extras_->actions, [](auto&) { return true; });
}

void Node::setActionsPaused(bool paused) {
    extras().actionsPaused = paused;
}

void Node::setUpdateEnabled(bool enabled) {
    // Enabling twice must not add a second entry, which would call update() twice a frame.
    if (enabled == (extras_ && extras_->update)) return;
    if (enabled) {
        extras().update = allUpdates().add({*this});
    } else {
        std::exchange(extras_->update, nullptr)->ended = true;
    }
}

void frame::runActions(float dt) {
    allActions().forEach([dt](RunningAction& running) { running.advance(dt); });
}

void frame::runUpdates(float dt) {
    allUpdates().forEach([dt](UpdatedNode& updated) {
        if (updated.node.isInScene()) updated.node.update(dt);
    });
}

}  // namespace engine
