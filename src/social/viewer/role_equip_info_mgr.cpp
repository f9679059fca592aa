#include "social/viewer/role_equip_info_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

RoleEquipInfoMgr* RoleEquipInfoMgr::Inst() {
    return base::singleton<RoleEquipInfoMgr>();
}

void RoleEquipInfoMgr::CreateRoleEquipInfoLayer(std::string_view) {
    NOT_BUILT();
    showUnavailable();
}

const ItemRecord* RoleEquipInfoMgr::selectedRecord() const {
    NOT_BUILT();
    return nullptr;
}
