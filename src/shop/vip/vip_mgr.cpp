#include "shop/vip/vip_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "world/player/player_property_mgr.h"

VipMgr* VipMgr::Inst() {
    return base::singleton<VipMgr>();
}

void VipMgr::UpdateWealth() {
    NOT_BUILT();
}

void VipMgr::Cleanup() {
    NOT_BUILT();
}

int VipMgr::vipLevel() const {
    NOT_BUILT();
    return PlayerPropertyMgr::Inst()->GetSample()->vipLevel;
}

void VipMgr::CreateFirstRechargeLayer() {
    NOT_BUILT();
}

void VipMgr::handle_MSG_SC_FETCH_INGOT_RESULT(const netMessage&) {
    NOT_BUILT();
}

void VipMgr::CreateVipLayer(int) {
    NOT_BUILT();
}
