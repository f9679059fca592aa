#include "activity/pvp/pvp_mgr.h"

#include "base/lifetime.h"

PvpMgr* PvpMgr::Inst() {
    return base::singleton<PvpMgr>();
}
