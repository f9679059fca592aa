// The side panel that dream land and the staged challenge each show on the main screen: it stands left, a
// little above the middle, over the mission tracker, which hides and slides aside while the panel is there.
#pragma once

#include <any>

#include "common/kit/window_slot.h"
#include "engine/events.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/side_panel.h"
#include "hud/missions/mission_mgr.h"

namespace instances {

inline constexpr int kRunSidePanelZ = 100;

// Hides the tracker, and opens the panel unless it is open already. Closing shows the tracker again.
template <class Panel>
Panel* openRunSidePanel(WindowSlot<Panel>& slot) {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    if (slot) return slot.get();
    Panel* panel = slot.openIn(*mainItemMgr::Inst(), kRunSidePanelZ);
    if (!panel) return nullptr;
    // At the left edge of what the window shows, which in a narrow window lies right of the design's. On a
    // screen lower than the design it shrinks with the main screen and stands where it would on one of the
    // design's height, so that it keeps between the player's frame and the joystick.
    const auto place = [panel] {
        const float screenHeight = engine::stage::designSize().height;
        const float scale = hud::screenScale();
        panel->setScale(scale);
        panel->setPosition(engine::stage::visibleRect().origin +
                           engine::Vec2(0, (screenHeight / 2 - panel->height() / 3 + 10) * scale));
    };
    place();
    engine::events::listen(*panel, engine::stage::kVisibleRectChanged, [place](const std::any&) { place(); });
    MissionMgr::Inst()->MoveMissionDlg();
    return panel;
}

template <class Panel>
void closeRunSidePanel(WindowSlot<Panel>& slot) {
    if (!slot) return;
    slot.close();
    // Hidden while the panel stood there, the tracker would otherwise stay away until another run ends.
    MissionMgr::Inst()->SetVisibleMainMissionLayer(true);
    MissionMgr::Inst()->MoveMissionDlg();
}

}  // namespace instances
