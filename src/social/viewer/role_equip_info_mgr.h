// Shows another player's equipment.
#pragma once

#include <string_view>

#include "common/kit/net_mgr.h"

struct ItemRecord;

class RoleEquipInfoMgr : public NetMgr {
public:
    static RoleEquipInfoMgr* Inst();

    void CreateRoleEquipInfoLayer(std::string_view name);
    // The piece whose tooltip was last opened; null before.
    const ItemRecord* selectedRecord() const;
};
