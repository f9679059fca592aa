#include "common/kit/popup.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "engine/events.h"
#include "engine/scene/stage.h"

using namespace engine;

void Popup::onTouchEnded(const Touch& /*touch*/) {
    if (tapOutside_) tapOutside_();
}

namespace {

void scaleKeepingCentre(Node& node, float scale) {
    const Vec2 centre = node.bounds().center();
    node.setScale(scale);
    node.setPosition(node.position() + centre - node.bounds().center());
}

// Whole on the screen: scaled down, when need be, to what the window shows of the design area, with room for
// a close button that stands out over a corner.
void fitWithin(Node& node, Size visible) {
    constexpr float kMargin = 24;
    scaleKeepingCentre(node, 1);
    const Size size = node.size();
    if (size.width <= 0 || size.height <= 0) return;
    const float scale = std::min(
        {1.f, (visible.width - 2 * kMargin) / size.width, (visible.height - 2 * kMargin) / size.height});
    if (scale < 1) scaleKeepingCentre(node, scale);
}

// A pop-up wider or taller than what the window shows of the design area is shrunk until it lies whole on the
// screen, so that its close button stays in reach. A layout that dims the whole screen keeps its size, and
// its boxes are fitted instead. The screen changes shape when a full-screen window opens or closes.
void keepOnScreen(Widget& root) {
    const auto fit = [&root] {
        const Size visible = stage::visibleRect().size;
        const bool dimsTheScreen = root.size().width >= visible.width && root.size().height >= visible.height;
        if (!dimsTheScreen) fitWithin(root, visible);
        centerOnScreen(root);
        if (!dimsTheScreen) return;
        for (const auto& child : root.children()) {
            if (dynamic_cast<Widget*>(child.get())) fitWithin(*child, visible);
        }
    };
    fit();
    events::listen(root, stage::kVisibleRectChanged, [fit](const std::any&) { fit(); });
}

}  // namespace

Widget* Popup::addCenteredLayout(std::string_view name) {
    Widget* root = addLayout(*this, name);
    if (root) keepOnScreen(*root);
    return root;
}
