#include "activity/npc/activity_npc_mgr.h"

#include "base/not_built.h"

ActivityNpcMgr* ActivityNpcMgr::inst() {
    return base::singleton<ActivityNpcMgr>();
}

int ActivityNpcMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

void ActivityNpcMgr::closeActivityNpcLayer(int) {
    NOT_BUILT();
}

void ActivityNpcMgr::closeFmmjActivityNpcMsgLayer() {
    NOT_BUILT();
}

void ActivityNpcMgr::closeZgjdActivityNpcMsgLayer() {
    NOT_BUILT();
}

void ActivityNpcMgr::closeBsclActivityNpcMsgLayer() {
    NOT_BUILT();
}
