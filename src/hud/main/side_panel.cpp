/*
 * Derives one scale from the visible height and applies it to the main screen's nodes, each about
 * its own fixed corner or edge. Side panels get a further fit between player frame and joystick,
 * repeated when the visible area changes.
 */
#include "hud/main/side_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/events.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace hud {
namespace {

constexpr float kLayerHeightShare = 0.4f;
constexpr float kPlayerFrameHeight = 130;
constexpr float kJoystickTop = 218;
// On a still lower screen it is better to cover the joystick than to become unreadable.
constexpr float kSmallestScale = 0.7f;

// With 640 visible points and a HUD scale of 1, top is 510 and the room 510 - 218 = 292: a layout
// 365 high gets 0.8, but one 584 high is held at 0.7 instead of 0.5.
void fit(Node& layout) {
    const float hudScale = screenScale();
    const float top = std::floor(stage::visibleRect().size.height) - kPlayerFrameHeight * hudScale;
    const float scale =
        std::clamp((top - kJoystickTop * hudScale) / layout.height(), kSmallestScale * hudScale, hudScale);
    const float layerY = stage::designSize().height * kLayerHeightShare;
    layout.setScale(scale);
    layout.setY(std::min(0.0f, top - layout.height() * scale - layerY));
}

}  // namespace

float screenScale() {
    return std::min(1.0f, stage::visibleRect().size.height / stage::designSize().height);
}

Size coverScreen(Node& node) {
    const Rect visible = stage::visibleRect();
    const float scale = screenScale();
    node.setPosition(visible.origin);
    node.setScale(scale);
    return visible.size * (1 / scale);
}

// Scales the present position, so a second call on a small screen would shift the node again.
void shrinkBelowTopLeft(Node& node) {
    const float scale = screenScale();
    const Vec2 corner{0, node.parent() ? node.parent()->height() : 0};
    node.setScale(scale);
    node.setPosition(corner + (node.position() - corner) * scale);
}

void shrinkAboveBottom(Node& node) {
    const float scale = screenScale();
    node.setScale(scale);
    node.setY(stage::visibleRect().bottom() + node.position().y * scale);
}

void fitSidePanel(Node& layout) {
    fit(layout);
    events::listen(layout, stage::kVisibleRectChanged, [&layout](const std::any&) { fit(layout); });
}

}  // namespace hud
