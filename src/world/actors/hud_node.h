// A name plate: stacks the visible ones of up to five parts, slot 0 lowest.
#pragma once

#include <array>

#include "engine/scene/node.h"

// A slot outside 0 to 4 is ignored, and reads as empty and hidden.
class HUDNode : public engine::Node {
public:
    HUDNode();

    // `gap` is kept free below the part. Like a change of visibility, it shows after updateHUDNode.
    void addHUDChild(size_t slot, const engine::Ref<engine::Node>& node, bool visible, int gap = 0);
    engine::Node* getHUDChild(size_t slot) const;
    using Node::isVisible;
    bool isVisible(size_t slot) const;
    void setHUDChildVisible(size_t slot, bool visible);
    void clear();
    void updateHUDNode();

private:
    struct Slot {
        engine::Ref<engine::Node> node;
        bool visible = true;
        int gap = 0;
    };

    std::array<Slot, 5> slots_;
};
