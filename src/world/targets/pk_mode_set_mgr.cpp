#include "world/targets/pk_mode_set_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

PkModeSetMgr* PkModeSetMgr::inst() {
    return base::singleton<PkModeSetMgr>();
}

void PkModeSetMgr::setCurrentMode(int) {
    NOT_BUILT();
}

void PkModeSetMgr::popChangeModeMsg() {
    NOT_BUILT();
}
