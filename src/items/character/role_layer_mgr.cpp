#include "items/character/role_layer_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

RoleLayerMgr* RoleLayerMgr::Inst() {
    return base::singleton<RoleLayerMgr>();
}

int RoleLayerMgr::GetPowerUnlockLevel() const {
    NOT_BUILT();
    return 0;
}

void RoleLayerMgr::UpdatePropertyLayer() {
    NOT_BUILT();
}

void RoleLayerMgr::UpdatePowerValue(int) {
    NOT_BUILT();
}

void RoleLayerMgr::Send_MSG_CS_POWER_DATA_REQUEST() {
    NOT_BUILT();
}
