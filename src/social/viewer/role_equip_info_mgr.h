// Shows another player's equipment.
#pragma once

#include "common/kit/net_mgr.h"

class RoleEquipInfoMgr : public NetMgr {
public:
    static RoleEquipInfoMgr* Inst();
};
