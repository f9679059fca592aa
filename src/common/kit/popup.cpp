#include "common/kit/popup.h"

#include <algorithm>
#include <memory>

#include "common/kit/widget_kit.h"
#include "engine/events.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout.h"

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

// Room for a title plate or a close button that stands out over an edge or a corner of a box.
constexpr float kMargin = 24;

// Whole on the screen: scaled down, when need be, to what the window shows of the design area, with room for
// a close button that stands out over a corner.
void fitWithin(Node& node, Size visible) {
    scaleKeepingCentre(node, 1);
    const Size size = node.size();
    if (size.width <= 0 || size.height <= 0) return;
    const float scale = std::min(
        {1.f, (visible.width - 2 * kMargin) / size.width, (visible.height - 2 * kMargin) / size.height});
    if (scale < 1) scaleKeepingCentre(node, scale);
}

// How far `box` must move along one axis to lie within [low, high] with the margin, or as near its middle as
// it can when the margins leave too little room.
float shiftInto(float boxLow, float boxHigh, float low, float high) {
    if (boxHigh - boxLow > high - low - 2 * kMargin) return (low + high - boxLow - boxHigh) / 2;
    if (boxLow < low + kMargin) return low + kMargin - boxLow;
    if (boxHigh > high - kMargin) return high - kMargin - boxHigh;
    return 0;
}

// The boxes of the skin's pop-up template all have its background. A tooltip is a layout of its own, a box
// with the tooltip's background; that background also lies under lists and menus that their windows place.
bool isDialogBox(const Node& node, bool isLayout) {
    static const std::string dialog = uiImage("skin/popup_bg"), tooltip = uiImage("skin/tooltip_bg");
    const auto* panel = dynamic_cast<const Panel*>(&node);
    if (!panel) return false;
    const std::string& background = panel->background().path();
    return background == dialog || (isLayout && background == tooltip);
}

// The box on the screen with what stands out over its edges, such as its title plate and its close button.
Rect withWhatStandsOut(const Node& box) {
    Rect all = box.screenBounds();
    for (const auto& child : box.children()) {
        if (!child->isVisible()) continue;
        const Rect part = child->screenBounds();
        const float left = std::min(all.left(), part.left());
        const float bottom = std::min(all.bottom(), part.bottom());
        all = Rect(left, bottom, std::max(all.right(), part.right()) - left,
                   std::max(all.top(), part.top()) - bottom);
    }
    return all;
}

// Keeps a dialog box where its window puts it, and shrinks it and moves it into the screen only where it
// would not lie whole on it. Its window may place it once it has been added, so the box is fitted again in
// the frame after, and whenever the screen changes shape.
void keepWhole(Node& box) {
    struct Fitted {
        // How far the last fit moved the box, and where it left it: a box that its window has placed since
        // is fitted from its new place.
        Vec2 moved;
        Vec2 left;
    };
    const auto fit = [&box, fitted = std::make_shared<Fitted>()] {
        if (box.position() == fitted->left) box.setPosition(box.position() - fitted->moved);
        fitted->moved = {};
        scaleKeepingCentre(box, 1);
        const Rect visible = stage::visibleRect();
        const Rect drawn = withWhatStandsOut(box);
        if (!visible.contains(drawn.origin) || !visible.contains(drawn.at(1, 1))) {
            fitWithin(box, visible.size);
            const Rect shown = box.screenBounds();
            const Vec2 shift{shiftInto(shown.left(), shown.right(), visible.left(), visible.right()),
                             shiftInto(shown.bottom(), shown.top(), visible.bottom(), visible.top())};
            const Node* parent = box.parent();
            fitted->moved =
                parent ? parent->toLocal(shown.origin + shift) - parent->toLocal(shown.origin) : shift;
            box.setPosition(box.position() + fitted->moved);
        }
        fitted->left = box.position();
    };
    fit();
    box.scheduleOnce("keep_whole", 0, fit);
    events::listen(box, stage::kVisibleRectChanged, [fit](const std::any&) { fit(); });
}

void keepBoxesWhole(Widget& widget, bool isLayout) {
    if (isDialogBox(widget, isLayout)) {
        keepWhole(widget);
        return;
    }
    for (const auto& child : widget.children()) {
        if (auto* inner = dynamic_cast<Widget*>(child.get())) keepBoxesWhole(*inner, false);
    }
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
    // Centred whatever its boxes are, so the plain layout's fitting of dialog boxes is left out.
    Widget* root = addChild(loadLayout(uiLayout(name)));
    if (root) keepOnScreen(*root);
    return root;
}

void keepDialogsWhole(Widget& root) {
    keepBoxesWhole(root, true);
}
