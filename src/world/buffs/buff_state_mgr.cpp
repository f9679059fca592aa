#include "world/buffs/buff_state_mgr.h"

#include "base/not_built.h"

BuffStateMgr* BuffStateMgr::Inst() {
    return base::singleton<BuffStateMgr>();
}

BuffStateMgr::BuffStateMgr() = default;

BuffStateLayer* BuffStateMgr::CreateBuffStateLayer() {
    NOT_BUILT();
    return {};
}

void BuffStateMgr::Cleanup() {
    NOT_BUILT();
}
