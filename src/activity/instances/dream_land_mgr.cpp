#include "activity/instances/dream_land_mgr.h"

#include "base/not_built.h"

DreamLandMgr* DreamLandMgr::inst() {
    return base::singleton<DreamLandMgr>();
}

int DreamLandMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

bool DreamLandMgr::IsInDreamLand() const {
    NOT_BUILT();
    return {};
}

bool DreamLandMgr::CanUseGuaJi() const {
    NOT_BUILT();
    return {};
}
