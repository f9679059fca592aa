// Shows another player's equipment.
#pragma once

#include <string_view>

#include "common/kit/net_mgr.h"

class RoleEquipInfoMgr : public NetMgr {
public:
    static RoleEquipInfoMgr* Inst();

    void CreateRoleEquipInfoLayer(std::string_view name);
};
