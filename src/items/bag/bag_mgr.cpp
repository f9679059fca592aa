#include "items/bag/bag_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BagMgr* BagMgr::Inst() {
    return base::singleton<BagMgr>();
}

void BagMgr::UpdateMoney() {
    NOT_BUILT();
}

void BagMgr::UpdateLevel() {
    NOT_BUILT();
}

void BagMgr::Cleanup() {
    NOT_BUILT();
}
