#include "items/artifact/super_equip_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

SuperEquipMgr* SuperEquipMgr::inst() {
    return base::singleton<SuperEquipMgr>();
}

int SuperEquipMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return -1;
}
