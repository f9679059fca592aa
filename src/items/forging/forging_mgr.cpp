#include "items/forging/forging_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

ForgingMgr* ForgingMgr::Inst() {
    return base::singleton<ForgingMgr>();
}

int ForgingMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}
