#include "activity/field_boss/field_boss_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

FieldBossMgr* FieldBossMgr::inst() {
    return base::singleton<FieldBossMgr>();
}

void FieldBossMgr::SendMsgBossDataResponse(bool) {
    NOT_BUILT();
}

std::optional<std::string> FieldBossMgr::bossName(int) const {
    NOT_BUILT();
    return std::nullopt;
}

void FieldBossMgr::selectBoss(int) {
    NOT_BUILT();
}

void FieldBossMgr::createFieldBossLayer() {
    NOT_BUILT();
    showUnavailable();
}

bool FieldBossMgr::isWindowOpen() const {
    NOT_BUILT();
    return false;
}
