// The character window and the power grade.
#pragma once

#include <bitset>
#include <span>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/character/power_protocol.h"
#include "items/records/item_change.h"

class RoleLayer;

class RoleLayerMgr : public NetMgr {
public:
    enum Tab { kAttributesTab = 0, kBagTab = 1, kPowerTab = 2, kTabCount };

    // The power grade's row in the table of function unlocks.
    static constexpr int kPowerUnlockRow = 2;

    static RoleLayerMgr* Inst();
    RoleLayerMgr();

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

    // The red dot of a tab; the main screen's button has one while any tab does.
    void SetHintState(int tab, bool on);
    bool GetHintState() const { return hints_.any(); }

    const power::Record& powerRecord() const { return power_; }
    int GetPowerUnlockLevel() const;
    void UpdatePowerValue(int power);
    void CheckPowerFlag();
    // Asks only the first time.
    void Send_MSG_CS_POWER_DATA_REQUEST();
    void Send_MSG_CS_POWER_UPGRADE_REQUEST();

    // Whether the noble weapon and the wings are drawn. Setting it only asks the server.
    bool GetShowSpecialEquipState() const { return showsSpecialEquip_; }
    void SetShowSpecialEquipState(bool shown);

private:
    int handle_MSG_SC_ROLE_POWER_RESPONSE(const netMessage& message);
    int handle_MSG_SC_ROLE_POWER_UPDATE(const netMessage& message);
    int handle_MSG_SC_ROLE_POWER_GRADE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE(const netMessage& message);

    RoleLayer* shownWindow() const;
    void showPower();

    WindowSlot<RoleLayer> window_;
    power::Record power_;
    std::bitset<kTabCount> hints_;
    bool showsSpecialEquip_ = false;
    bool powerRequested_ = false;
};
