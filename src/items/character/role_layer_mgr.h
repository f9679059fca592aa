// The character window and the power grade.
#pragma once

#include <span>

#include "common/kit/net_mgr.h"
#include "items/records/item_change.h"

class RoleLayerMgr : public NetMgr {
public:
    enum Tab { kAttributesTab = 0, kBagTab = 1, kPowerTab = 2, kTabCount };

    static RoleLayerMgr* Inst();

    // The EquipSlot of an item type index, the first of a pair; -1 for what cannot be worn.
    static int ItemType2EquipType(int typeIndex);

    void CreateRoleLayer(int tab = kAttributesTab);
    void CloseRoleLayer();

    // These pass a change on to the window while it is shown.
    void OperatorEquipLayer(ItemChange change, int itemId, int slot, int bodyLook, int weaponLook);
    void OperatorRoleBagLayer(ItemChange change, int itemId, int value);
    void OperatorRoleBagLayer(ItemChange change, std::span<const int> itemIds);
    void InitRoleBagLayer();
    void UpdatePropertyLayer();

    int GetPowerUnlockLevel() const;
    void UpdatePowerValue(int power);
    void Send_MSG_CS_POWER_DATA_REQUEST();
};
