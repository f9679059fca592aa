/*
 * Keeps parts in numbered slots and builds a centred column from them. Hiding or showing a part
 * only edits its slot; updateHUDNode then detaches the parts and adds the visible ones again from
 * the bottom up.
 */
#include "world/actors/hud_node.h"

HUDNode::HUDNode() {
    setAnchor(engine::kBottom);
}

void HUDNode::addHUDChild(size_t slot, const engine::Ref<engine::Node>& node, bool visible, int gap) {
    if (slot >= slots_.size()) return;
    if (auto* former = getHUDChild(slot)) former->removeFromParent();
    if (node) node->setAnchor(engine::kBottom);
    slots_[slot] = {node, visible, gap};
}

engine::Node* HUDNode::getHUDChild(size_t slot) const {
    return slot < slots_.size() ? slots_[slot].node.get() : nullptr;
}

bool HUDNode::isVisible(size_t slot) const {
    return slot < slots_.size() && slots_[slot].visible;
}

void HUDNode::setHUDChildVisible(size_t slot, bool visible) {
    if (slot < slots_.size()) slots_[slot].visible = visible;
}

void HUDNode::clear() {
    removeAllChildren();
    slots_ = {};
}

void HUDNode::updateHUDNode() {
    float y = 0;
    for (const auto& [node, visible, gap] : slots_) {
        if (!node) continue;
        node->detach();
        if (!visible) continue;
        // A gap counts only above something already stacked: heights 10 and 20 with a gap of 2 on
        // the second give y 0 and 12.
        if (y > 0) y += static_cast<float>(gap);
        addChild(node)->setPosition({width() / 2, y});
        y += node->height();
    }
}
