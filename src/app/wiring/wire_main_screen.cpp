/*
 * Creates the public panel manager when the world is entered and sets two hooks that reach
 * mainItemMgr in that same step, not at launch.
 */
#include "app/wiring/wiring.h"
#include "common/hints/hint_mgr.h"
#include "common/windows/ui_node.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_public_panel_mgr.h"

namespace app {

void wireMainScreen(WorldSteps& steps) {
    steps.on(Enter::CreatePublicPanel, [] {
        MainPublicPanelMgr::Inst();
        UINode::Inst()->hooks.resetGamePad = [] { mainItemMgr::Inst()->ResetGamePad(); };
        HintMgr::Inst()->hooks.mapName = [] { return mainItemMgr::Inst()->currentMapName(); };
    });
}

}  // namespace app
