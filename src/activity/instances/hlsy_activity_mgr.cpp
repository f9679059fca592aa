#include "activity/instances/hlsy_activity_mgr.h"

#include "base/not_built.h"

HlsyActivityMgr* HlsyActivityMgr::inst() {
    return base::singleton<HlsyActivityMgr>();
}

int HlsyActivityMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

void HlsyActivityMgr::CloseHlsyLeftLayer() {
    NOT_BUILT();
}
