#include "hud/main/main_public_panel_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

MainPublicPanelMgr* MainPublicPanelMgr::Inst() {
    return base::singleton<MainPublicPanelMgr>();
}

void MainPublicPanelMgr::HandleRoleLevelEvent(int) {
    NOT_BUILT();
}
