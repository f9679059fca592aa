#include "hud/guide/game_leader_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

GameLeaderMgr* GameLeaderMgr::Inst() {
    return base::singleton<GameLeaderMgr>();
}

void GameLeaderMgr::UpdateGameLeaderLayer() {
    NOT_BUILT();
}

void GameLeaderMgr::CreateGameLeaderLayer(int) {
    NOT_BUILT();
}
