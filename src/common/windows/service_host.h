// Where the boxes and messages of the shared services hang in the current game state.
#pragma once

#include "engine/fwd.h"

struct ServiceHost {
    // Before the world the running scene, above all it holds; in the world the window host, at `zInWorld`.
    static ServiceHost current(int zInWorld);

    engine::Node* parent = nullptr;  // null in a state that shows none
    int z = 0;
};
