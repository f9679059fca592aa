/*
 * Keeps the guide book and the level guide in a slot each, through which they are opened,
 * refreshed and closed.
 */
#include "hud/guide/game_leader_mgr.h"

#include "hud/guide/game_leader_layer.h"
#include "hud/guide/level_leader_layer.h"

namespace {
constexpr int kLevelGuideZ = 3;
}

GameLeaderMgr* GameLeaderMgr::Inst() {
    return base::singleton<GameLeaderMgr>();
}

GameLeaderLayer* GameLeaderMgr::CreateGameLeaderLayer(int tab) {
    return book_.open(
        UILayerType::GuideBook, [this] { CloseGameLeaderLayer(); }, tab);
}

// Does nothing while the book is closed.
void GameLeaderMgr::UpdateGameLeaderLayer() {
    if (book_) book_->UpdateCurAllChildItem();
}

LevelLeaderLayer* GameLeaderMgr::CreateLevelLeaderLayer() {
    return levelGuide_.openIn(*UINode::Inst(), kLevelGuideZ);
}
