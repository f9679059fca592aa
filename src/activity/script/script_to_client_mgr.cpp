#include "activity/script/script_to_client_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

ScriptToClientMgr* ScriptToClientMgr::inst() {
    return base::singleton<ScriptToClientMgr>();
}

bool ScriptToClientMgr::mayPop() const {
    NOT_BUILT();
    return false;
}

void ScriptToClientMgr::clearMayPop() {
    NOT_BUILT();
}
