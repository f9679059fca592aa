#include "activity/pvp/pvp_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

PvpMgr* PvpMgr::Inst() {
    return base::singleton<PvpMgr>();
}

void PvpMgr::CreateIsMeetLayer() {
    NOT_BUILT();
}
