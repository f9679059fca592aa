/*
 * Builds each lane from its own pair of position markers. init succeeds only with both lanes in
 * place, and the header's Show methods rely on that: they use the optionals unchecked.
 */
#include "common/messages/msg_system_panel.h"

#include "common/kit/widget_kit.h"

bool MsgSystemPanel::init() {
    const auto buildLane = [this](std::optional<MessageLane>& lane, std::string_view markerSuffix) {
        const Node* start = layout().findChild(numbered("pos_", 0, markerSuffix));
        const Node* end = layout().findChild(numbered("pos_", 1, markerSuffix));
        if (start && end) lane.emplace(layout(), start->position(), end->position());
        return lane.has_value();
    };
    return buildLane(system_, "") && buildLane(items_, "_0");
}
