#include "common/widgets/under_line_component.h"

void UnderLineComponent::attachToNode(engine::Node* node, std::optional<engine::Color> color) {
    if (!node) return;
    constexpr float kDrop = 2;
    constexpr float kThickness = 2;
    addLine({0, -kDrop}, {node->width(), -kDrop}, kThickness, color.value_or(node->color()));
    node->addChild(ref());
}
