#include "activity/script/activity_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

ActivityMgr* ActivityMgr::inst() {
    return base::singleton<ActivityMgr>();
}

void ActivityMgr::Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(gameActorPlayer&) {
    NOT_BUILT();
}

void ActivityMgr::updateYbHp(float) {
    NOT_BUILT();
}

void ActivityMgr::Cleanup() {
    NOT_BUILT();
}
