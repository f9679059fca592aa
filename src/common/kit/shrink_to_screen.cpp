/*
 * Scales nodes by the part of the design area that is visible, once at the call and again on each
 * change of the visible area.
 */
#include "common/kit/shrink_to_screen.h"

#include <algorithm>

#include "engine/events.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace {

float shownShare() {
    const Size visible = stage::visibleRect().size;
    const Size design = stage::designSize();
    // The smaller ratio fits both ways: 800 of 1000 points across and the full height give 0.8.
    return std::min(visible.width / design.width, visible.height / design.height);
}

}  // namespace

void shrinkToScreen(Node& node) {
    const auto fit = [&node] { node.setScale(shownShare()); };
    node.place(node.bounds().center(), kCenter);
    fit();
    events::listen(node, stage::kVisibleRectChanged, [fit](const std::any&) { fit(); });
}

void shrinkTowardsMiddle(Node& node) {
    const Vec2 centre = node.bounds().center();
    // Works from the centre captured before any scaling, so repeated changes do not add up. With
    // the middle at 500, a centre at 900 and a share of 0.8, the node goes to 820.
    const auto fit = [&node, centre] {
        const float share = shownShare();
        const Vec2 middle = stage::designSize().center();
        node.setScale(share);
        node.setPosition(middle + (centre - middle) * share);
    };
    node.place(centre, kCenter);
    fit();
    events::listen(node, stage::kVisibleRectChanged, [fit](const std::any&) { fit(); });
}
