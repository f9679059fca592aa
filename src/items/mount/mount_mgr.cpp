#include "items/mount/mount_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

MountMgr* MountMgr::Inst() {
    return base::singleton<MountMgr>();
}

int MountMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}
