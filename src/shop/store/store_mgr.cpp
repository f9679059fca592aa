#include "shop/store/store_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

StoreMgr* StoreMgr::Inst() {
    return base::singleton<StoreMgr>();
}

int StoreMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}

void StoreMgr::UpdateMoney() {
    NOT_BUILT();
}
