#include "hud/missions/npc_data_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

NpcDataMgr* NpcDataMgr::Inst() {
    return base::singleton<NpcDataMgr>();
}

int NpcDataMgr::handle_MSG_SC_NPC_TALK(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int NpcDataMgr::handle_MSG_SC_NPC_QUERY_IN_MAP(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int NpcDataMgr::handle_MSG_SC_NPC_AUTO_CLICK(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int NpcDataMgr::handle_MSG_SC_AUTO_FIND(const netMessage&) {
    NOT_BUILT();
    return 1;
}
