#include "shop/vip/vip_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

VipMgr* VipMgr::Inst() {
    return base::singleton<VipMgr>();
}

void VipMgr::UpdateWealth() {
    NOT_BUILT();
}

void VipMgr::Cleanup() {
    NOT_BUILT();
}
