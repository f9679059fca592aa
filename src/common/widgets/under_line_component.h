// The line below a node that makes it read as a link.
#pragma once

#include "engine/scene/shapes.h"

class UnderLineComponent : public engine::Lines {
public:
    // Becomes a child of `node`, in `color` or else in the node's own. A null node does nothing.
    void attachToNode(engine::Node* node, std::optional<engine::Color> color = {});
};
