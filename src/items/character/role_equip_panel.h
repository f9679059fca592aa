// The equipment doll of the character and bag windows: the hero's picture amid what the hero wears.
#pragma once

#include "common/windows/base_panel.h"

// Its layout is the template `equip_doll`.
class RoleEquipPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void LoadData() override;

    void InitEquip();
    // A body look of -1 means that of the worn cloth.
    void AddOneEquip(int itemId, int slot, int bodyLook, int weaponLook);
    void SubOneEquip(int slot, int bodyLook, int weaponLook);
    void UpdateLevel();
    void SetShowIconScale(float scale);
    void SetBodyWeapon();
    void PutOnWing();
};
