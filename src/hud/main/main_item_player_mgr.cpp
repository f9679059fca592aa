// The player's frame, its level-up and revival, and the map frame.
#include "activity/instances/hlsy_activity_mgr.h"
#include "base/log.h"
#include "base/text.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "hud/main/main_buff.h"
#include "hud/main/main_ex_loading_bar.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_item_parts.h"
#include "hud/main/main_map.h"
#include "hud/main/main_player_info.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/controllers/game_player_controller.h"
#include "world/targets/resurrection_mgr.h"

namespace {

constexpr size_t kReviveFields = 10;
// Only in mode 1 does the player's answer affect the request; see reviveConfirm.
enum ReviveMode { kReviveByChoice = 1, kReviveInPlace = 2, kReviveUnasked = 3 };
enum ReviveForm { kNormalForm = 1, kInPlaceForm = 3 };
enum ReviveRequest { kPlainRevive = 0, kConfirmedRevive = 1, kDeclinedRevive = 2 };

}  // namespace

void mainItemMgr::InitRoleInfo() {
    item<MainPlayerInfo>(kPlayerInfo)->InitRoleInfo();
}

void mainItemMgr::UpdateRoleInfoLayer() {
    item<MainPlayerInfo>(kPlayerInfo)->UpdateInfo();
}

void mainItemMgr::SetPkState(std::string_view text) {
    item<MainPlayerInfo>(kPlayerInfo)->SetPkState(text);
}

// The bar is drawn from the ratio alone; the raw experience is accepted but not used.
void mainItemMgr::UpdateExp(float ratio, bool levelChanged, uint32_t /*exp*/, uint32_t level) {
    item<MainExLoadingBar>(kExpBar)->setLoadingPercent(ratio, levelChanged, level);
}

void mainItemMgr::UpdateMainBuff() {
    item<MainBuff>(kBuffs)->updateMainBuff();
}

// One effect is kept through a weak handle and replayed. A new one is made when the old one has
// been destroyed or hangs on a node that is not the present player's.
void mainItemMgr::CreateLevelUpEffect() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) return;
    auto& effect = parts_->levelUpAnim;
    if (!effect || effect->parent() != player->GetNode())
        effect = player->GetNode()->addChild(actorSequFrameAnimManager::Inst()->CreateSFXAnim(kSfxLevelUp));
    gameAudioController::Inst()->PlayPlayerSound(gameAudioController::kLevelUp);
    // The first event of whatever kind ends the effect. The callback clears itself then, so it has
    // to be set again for each level-up.
    effect->eventCallback = [](actorSequenceFrameAnim* anim, auto) {
        anim->Stop();
        anim->setVisible(false);
        anim->eventCallback = nullptr;
    };
    // The end of an earlier run left the effect hidden.
    effect->setVisible(true);
    effect->Play(kActionIdle, 0, false);
}

// The text holds the mode, a string and a number, separated by commas: "2,abc,5" opens the
// in-place form with "abc" and 5.
void mainItemMgr::ShowRevivePrompt(std::string_view text) {
    const base::Fields fields = base::tokens(text, ",", kReviveFields);
    // The mode is stored before the check, so reviveConfirm can still act on mode 3, for which no
    // form opens here.
    const int mode = parts_->reviveMode = fields.number(0);
    if (mode != kReviveByChoice && mode != kReviveInPlace) return;
    ResurrectionMgr::Inst()->SetUpdateRes(mode == kReviveByChoice ? kNormalForm : kInPlaceForm,
                                          fields.text(1), fields.number(2));
}

// In mode 1 a confirmation sends 1 and each other event sends 2; modes 2 and 3 send 0 whatever the
// event. With another mode, such as the initial 0, a warning is logged and no request goes out.
void mainItemMgr::reviveConfirm(HintEventType event) {
    const int mode = parts_->reviveMode;
    if (mode < kReviveByChoice || mode > kReviveUnasked) return base::logWarning("unkown revive mode!");
    const int choice = event == HintEventType::Confirm ? kConfirmedRevive : kDeclinedRevive;
    HlsyActivityMgr::inst()->CloseHlsyLeftLayer();
    gamePlayerController::Inst()->RequestRevive(mode == kReviveByChoice ? choice : kPlainRevive);
}

void mainItemMgr::onPlayerActCompleted(gameActor* /*actor*/, uint8_t action) {
    // These actions can end in another cell, so the position shown is refreshed once they
    // complete.
    if (action == kActionWalk || action == kActionRun || action == kActionStuck) UpdateMapPos();
}

// --- The map

void mainItemMgr::UpdateMapPos() {
    item<MainMap>(kMap)->UpdateMapPos();
}

void mainItemMgr::UpdateMapName(std::string_view name) {
    item<MainMap>(kMap)->UpdateMapName(name);
    // This keeps the full name, while the map frame may cut a long one; currentMapName and
    // shownMapName can therefore differ.
    currentMapName_ = name;
    parts_->bubblePoint.onMapName(name);
}

void mainItemMgr::UpdateMapState(int areaState) {
    item<MainMap>(kMap)->UpdateMapState(areaState);
    parts_->bubblePoint.onAreaState(areaState);
}

// Unlike UpdateMapState, this leaves the map frame's text and colour alone.
void mainItemMgr::MoveSafePos(int areaState) {
    parts_->bubblePoint.moveSafePos(areaState);
}

std::string mainItemMgr::shownMapName() const {
    return item<MainMap>(kMap)->mapName();
}
