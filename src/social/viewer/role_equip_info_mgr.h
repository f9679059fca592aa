// Shows another player's worn equipment: asks the server for a name, keeps the answer and builds the viewer.
#pragma once

#include <optional>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "social/viewer/role_equip_protocol.h"

class RoleEquipInfoLayer;

class RoleEquipInfoMgr : public NetMgr {
public:
    using UserStateInfo = viewer::UserStateInfo;

    static RoleEquipInfoMgr* Inst();
    RoleEquipInfoMgr();

    // Does nothing while a viewer is open. The viewer shows once the answer has come.
    RoleEquipInfoLayer* CreateRoleEquipInfoLayer(std::string_view name);
    void CloseRoleEquipInfoLayer();
    void requestRoleEquipInfo(std::string_view name);

    // Every message given here ends the wait for the answer.
    int handleMessage(const netMessage& message) override;

    // Of the last answer, whose empty slots have a type below 0; null for a slot that does not exist.
    const ItemRecord* GetCurrRoleEquipInfo(int slot) const;
    // Opens the equipment tooltip on that slot's piece.
    void ShowEquipDetailInfo(int slot);
    // The piece whose tooltip was last opened; null before.
    const ItemRecord* selectedRecord() const;

private:
    int handle_MSG_SC_ROLE_EQUIP_INFO_RESPONSE(const netMessage& message);

    WindowSlot<RoleEquipInfoLayer> window_;
    std::optional<int> selectedSlot_;
    UserStateInfo record_;
};
