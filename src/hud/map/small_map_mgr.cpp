/*
 * Holds the map window and hands it tab changes, paths and the player's steps while it is open.
 * Finished walk and run actions arrive through a controller callback and turn into a number of
 * cells. The map's code and title are kept here even with the window closed, and the window reads
 * the code when it draws.
 */
#include "hud/map/small_map_mgr.h"

#include "hud/main/main_item_mgr.h"
#include "hud/map/s_map_layer.h"
#include "hud/map/small_map_view.h"
#include "hud/missions/mission_mgr.h"
#include "world/animation/anim_data.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/game_player_controller.h"

SmallMapMgr* SmallMapMgr::Inst() {
    return base::singleton<SmallMapMgr>();
}

SmallMapMgr::SmallMapMgr() {
    gamePlayerController::Inst()->addCompletionCallback(
        [this](gameActor*, uint8_t action) { onPlayerActCompleted(action); });
}

void SmallMapMgr::CreateSmallMap() {
    window_.open(UILayerType::SmallMap, [this] { CloseSmallMap(); });
}

void SmallMapMgr::CloseSmallMap() {
    window_.close();
}

// Only stores the names: an open window shows the old map until UpdateMap is called for the
// current map without tabOnly.
void SmallMapMgr::setMap(std::string_view code, std::string_view title) {
    mapCode_ = code;
    mapTitle_ = title;
}

void SmallMapMgr::UpdateMap(int tab, bool tabOnly) {
    if (window_) window_->updateMap(tab, tabOnly);
}

void SmallMapMgr::UpdateMarkPos(int cellsPassed) {
    if (window_) window_->view().UpdateMarkPos(cellsPassed);
}

void SmallMapMgr::showPathPoint(const std::vector<pathFind::PathPoint>& path) {
    if (window_) window_->view().showPathPoint(path);
}

void SmallMapMgr::AutoFindPath(int x, int y) {
    autoOperation::Inst()->InputMoveTo(pathFind::PathPoint(x, y).packed(), true);
    MissionMgr::Inst()->noteMapWalk({x, y});
    mainItemMgr::Inst()->ShowAutoActionHint(mainItemMgr::kAutoWalk);
}

void SmallMapMgr::onPlayerActCompleted(uint8_t action) {
    // A walk covers one cell and a run two, so a run takes up to two dots off the path.
    if (action == kActionWalk) UpdateMarkPos(1);
    if (action == kActionRun) UpdateMarkPos(2);
}
