#include "world/targets/pk_mode_set_mgr.h"

#include "base/not_built.h"

PkModeSetMgr* PkModeSetMgr::inst() {
    return base::singleton<PkModeSetMgr>();
}

void PkModeSetMgr::popChangeModeMsg() const {
    NOT_BUILT();
}

void PkModeSetMgr::requestMode(int) const {
    NOT_BUILT();
}

PkModeSetLayer* PkModeSetMgr::createPkModeSetLayer() {
    NOT_BUILT();
    return {};
}

void PkModeSetMgr::closePkModeSetLayer() {
    NOT_BUILT();
}
