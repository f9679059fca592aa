#include "hud/notices/bubble_msg_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BubbleMsgMgr* BubbleMsgMgr::Inst() {
    return base::singleton<BubbleMsgMgr>();
}

void BubbleMsgMgr::StartMsgTimer() {
    NOT_BUILT();
}
