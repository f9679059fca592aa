// Internal: the state that only few nodes need, made on first use.
#pragma once

#include "engine/scene/node.h"

namespace engine {

struct RunningAction;
struct UpdatedNode;

struct Node::Extras {
    Extras() = default;
    Extras(const Extras&) = delete;
    Extras& operator=(const Extras&) = delete;
    ~Extras();

    std::vector<RunningAction*> actions;
    bool actionsPaused = false;
    UpdatedNode* update = nullptr;
    int touchPriority = 0;
    bool skipsClippedChildren = false;
    std::vector<Ref<Node>> substitutes;
};

}  // namespace engine
