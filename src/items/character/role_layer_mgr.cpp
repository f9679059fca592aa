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

int RoleLayerMgr::ItemType2EquipType(int typeIndex) {
    static constexpr int8_t kSlots[] = {1,  1,  -1, 0,  0, 3,  2,  2, 2,  6,  6,  4,  -1, 4,  -1, -1,
                                        -1, 10, 11, -1, 8, -1, -1, 9, 12, 13, 14, 15, 16, 17, 13, 18};
    return typeIndex >= 0 && typeIndex < std::ssize(kSlots) ? kSlots[typeIndex] : -1;
}

void RoleLayerMgr::CreateRoleLayer(int) {
    NOT_BUILT();
}

void RoleLayerMgr::CloseRoleLayer() {
    NOT_BUILT();
}

void RoleLayerMgr::OperatorEquipLayer(ItemChange, int, int, int, int) {
    NOT_BUILT();
}

void RoleLayerMgr::OperatorRoleBagLayer(ItemChange, int, int) {
    NOT_BUILT();
}

void RoleLayerMgr::OperatorRoleBagLayer(ItemChange, std::span<const int>) {
    NOT_BUILT();
}

void RoleLayerMgr::InitRoleBagLayer() {
    NOT_BUILT();
}
