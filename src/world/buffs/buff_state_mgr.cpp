#include "world/buffs/buff_state_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BuffStateMgr* BuffStateMgr::Inst() {
    return base::singleton<BuffStateMgr>();
}

void BuffStateMgr::Cleanup() {
    NOT_BUILT();
}
