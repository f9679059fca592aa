#include "hud/unlocks/unlock_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

UnlockMgr* UnlockMgr::Inst() {
    return base::singleton<UnlockMgr>();
}

void UnlockMgr::handle_MSG_SC_PLAYER_PROPERTIES(int) {
    NOT_BUILT();
}

const FuncUnlockItem* UnlockMgr::GetUnlockData(int) const {
    NOT_BUILT();
    return nullptr;
}

void UnlockMgr::handle_MSG_SC_PLAYER_ADD_SKILL(int) {
    NOT_BUILT();
}
