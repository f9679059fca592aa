#include "items/character/role_equip_panel.h"

#include "base/not_built.h"

bool RoleEquipPanel::init() {
    NOT_BUILT();
    return true;
}

void RoleEquipPanel::LoadData() {
    NOT_BUILT();
}

void RoleEquipPanel::InitEquip() {
    NOT_BUILT();
}

void RoleEquipPanel::AddOneEquip(int, int, int, int) {
    NOT_BUILT();
}

void RoleEquipPanel::SubOneEquip(int, int, int) {
    NOT_BUILT();
}

void RoleEquipPanel::UpdateLevel() {
    NOT_BUILT();
}

void RoleEquipPanel::SetShowIconScale(float) {
    NOT_BUILT();
}

void RoleEquipPanel::SetBodyWeapon() {
    NOT_BUILT();
}

void RoleEquipPanel::PutOnWing() {
    NOT_BUILT();
}
