// Keeps panels at the edges of the screen, whatever part of the design area the window shows.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"

// A node's anchor names its corner or edge: one anchored top right keeps the distance to the top-right corner
// that it has in the design area. A member of whoever owns the nodes.
class ScreenPins {
public:
    void add(engine::Node& node);
    // `screen` is in the space of the nodes' parent.
    void apply(const engine::Rect& screen) const;

private:
    struct Pin {
        engine::Node* node;
        engine::Vec2 offset;
    };

    std::vector<Pin> pins_;
};
