#include "common/kit/shrink_to_screen.h"

#include <algorithm>

#include "engine/events.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

using namespace engine;

void shrinkToScreen(Node& node) {
    const auto fit = [&node] {
        const Size visible = stage::visibleRect().size;
        const Size design = stage::designSize();
        node.setScale(std::min(visible.width / design.width, visible.height / design.height));
    };
    node.place(node.bounds().center(), kCenter);
    fit();
    events::listen(node, stage::kVisibleRectChanged, [fit](const std::any&) { fit(); });
}
