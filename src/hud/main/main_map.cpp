/*
 * Fills the map frame from three separate sources: the player's cell, the map's name and the area
 * state. Its widgets belong to the host panel and are looked up once in init, which must run
 * before an update. The area text stands right behind the position text, so a change to either
 * places it anew. Taps on the frame open the small map or the gift box window.
 */
#include "hud/main/main_map.h"

#include "base/text.h"
#include "common/audio/game_audio_controller.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/map/small_map_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"

using namespace engine;

namespace {

// The limit counts bytes, not characters: a name in three-byte UTF-8 characters keeps at most 42
// of them.
constexpr size_t kMaxNameBytes = 127;
constexpr float kNameToButton = 4;
constexpr int kFirstAreaText = 5302;

void smallMapCallBack() {
    playButtonSound();
    SmallMapMgr::Inst()->CreateSmallMap();
}

void storeCallBack() {
    playButtonSound();
    GiftBoxMgr::Inst()->CreateGiftBoxLayer(0);
}

}  // namespace

bool MainMap::init() {
    areaText_ = host().get<Text>("map_ping");
    mapNameText_ = host().get<Text>("map_name");
    posText_ = host().get<Text>("map_pos");
    mapButton_ = host().get("map_button");
    host().get("small_map_touch")->onTap(smallMapCallBack);
    host().get("store_button")->onTap(storeCallBack);
    return true;
}

void MainMap::UpdateMapPos() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    // Without a player the last position stays on show.
    if (!player) return;
    const pathFind::PathPoint cell = sceneManager::WorldPos2MapPos(player->GetNode()->position());
    posText_->setText(base::format("%d:%d", cell.x, cell.y));
    placeAreaText();
}

void MainMap::UpdateMapName(std::string_view name) {
    mapNameText_->setText(base::utf8Prefix(name, kMaxNameBytes));
    // A long name narrows to the room left of the map button rather than run into it.
    const float room = mapButton_->bounds().left() - kNameToButton - mapNameText_->position().x;
    const float width = mapNameText_->width();
    // Only the width shrinks: a name 150 wide with room for 120 is scaled to 0.8 across and keeps
    // its height. With no room at all it stays at full size, since the factor would be zero or
    // negative.
    mapNameText_->setScale(width > room && room > 0 ? room / width : 1, 1);
}

void MainMap::UpdateMapState(int areaState) {
    areaText_->setText(tr(shiftedId(kFirstAreaText, areaState)));
    placeAreaText();
    // Only state 0 is green; each other state is red.
    mapNameText_->setColor(areaState == kSafe ? kGreen : kRed);
}

void MainMap::placeAreaText() {
    areaText_->setX(posText_->position().x + posText_->width());
}

const std::string& MainMap::mapName() const {
    return mapNameText_->text();
}
