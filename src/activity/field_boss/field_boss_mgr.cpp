#include "activity/field_boss/field_boss_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

FieldBossMgr* FieldBossMgr::inst() {
    return base::singleton<FieldBossMgr>();
}

void FieldBossMgr::SendMsgBossDataResponse(bool) {
    NOT_BUILT();
}
