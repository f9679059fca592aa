// Internal: what the rest of the engine needs of the input beyond input.h.
#pragma once

#include "engine/fwd.h"

namespace engine::input {

void setFixedPriority(Node& node, int priority);
Node* focusedNode();

}  // namespace engine::input
