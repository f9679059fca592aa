#include "social/ranking/rank_mgr.h"

#include "base/not_built.h"
#include "common/hints/unavailable.h"

RankMgr* RankMgr::Inst() {
    return base::singleton<RankMgr>();
}

void RankMgr::CreateRankLayer() {
    NOT_BUILT();
    showUnavailable();
}
