#include "hud/teaching/start_play_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

StartPlayMgr* StartPlayMgr::inst() {
    return base::singleton<StartPlayMgr>();
}

bool StartPlayMgr::isNeedOpenStartPlayLayer() const {
    NOT_BUILT();
    return false;
}

void StartPlayMgr::CreateStartPlayLayer() {
    NOT_BUILT();
}

void StartPlayMgr::setStartPlayRoleName(const std::string&) {
    NOT_BUILT();
}
