#include "hud/main/main_public_panel_mgr.h"

#include "base/not_built.h"

MainPublicPanelMgr* MainPublicPanelMgr::Inst() {
    return base::singleton<MainPublicPanelMgr>();
}

void MainPublicPanelMgr::AddOneItem(int) {
    NOT_BUILT();
}

void MainPublicPanelMgr::SubOneItem(int) {
    NOT_BUILT();
}

void MainPublicPanelMgr::HandleRoleLevelEvent(int) {
    NOT_BUILT();
}

void MainPublicPanelMgr::ShowUnlockHint(int, int) {
    NOT_BUILT();
}

void MainPublicPanelMgr::SetDesc(std::string_view, int) {
    NOT_BUILT();
}

void MainPublicPanelMgr::SetLayerUIVisible(bool) {
    NOT_BUILT();
}
