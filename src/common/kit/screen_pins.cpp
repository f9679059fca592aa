/*
 * Stores each node's offset from the point of the design area that its anchor names, then adds it
 * to the same point of the given screen. A node must be added while it still stands at its design
 * position.
 */
#include "common/kit/screen_pins.h"

#include "engine/scene/node.h"
#include "engine/scene/stage.h"

using namespace engine;

void ScreenPins::add(Node& node) {
    pins_.push_back({&node, node.position() - stage::designSize().at(node.anchor().x, node.anchor().y)});
}

void ScreenPins::apply(const Rect& screen) const {
    for (const auto& [node, offset] : pins_) {
        // Whole points keep small text sharp.
        const Vec2 corner = screen.at(node->anchor().x, node->anchor().y);
        node->setPosition(Vec2(std::round(corner.x), std::round(corner.y)) + offset);
    }
}
