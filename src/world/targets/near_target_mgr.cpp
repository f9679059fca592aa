#include "world/targets/near_target_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

NearTargetMgr* NearTargetMgr::inst() {
    return base::singleton<NearTargetMgr>();
}

void NearTargetMgr::beginSwipe(engine::Vec2) {
    NOT_BUILT();
}

void NearTargetMgr::setTouchEndPos(engine::Vec2) {
    NOT_BUILT();
}

bool NearTargetMgr::wasSwiped() const {
    NOT_BUILT();
    return false;
}
