/*
 * Binds the main player's actor, acts on the server's messages about it or hands them to the
 * manager that keeps the data, and reports the player's steps back. Once BindMainActor has run,
 * player_ and playerId_ name the player, and its actions come back through handleActionBegin and
 * handleActionCompleted. Each completed action first settles the player's state, then runs the
 * callbacks, then lets autoOperation go on with the input. A refused step, a map change, a death
 * and a revival drop the path, because it was planned from a cell that no longer counts.
 */
#include "world/controllers/game_player_controller.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/util/util.h"
#include "hud/main/main_item_mgr.h"
#include "hud/map/small_map_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "items/forging/forging_mgr.h"
#include "items/mount/mount_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "shop/store/store_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/auto_maximum_equip.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/actor_picker.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/map_protocol.h"
#include "world/controllers/net_monster_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/controllers/net_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/player/player_property_mgr.h"
#include "world/player/player_protocol.h"
#include "world/skills/game_actor_skill_controller.h"

using namespace player_protocol;

namespace {

// The messages that are received here for the player's numbers.
constexpr std::array kPropertyIds{kExperience,   kProperties, kBindGold,       kSkillAdded,
                                  kSkillList,    kTakenOff,   kTakeOffRefused, kSkillRaised,
                                  kGold,         kLuck,       kSpecial,        kNobleSkillActivated,
                                  kPassiveSkill, kPkValue,    kSkillPoints,    kPassiveSkillList,
                                  kMapRules,     kPkMode};

constexpr int kLastReviveChoice = 2;
// The wait between a refused step and the moment MissionMgr is told the map again.
constexpr float kReplanSeconds = 0.3f;

// One plain function comes out of this per manager, which is the form that the handler parameter
// in addPropertyRoutes takes.
template <class Manager>
int passTo(const netMessage& message) {
    return Manager::Inst()->handleMessage(message);
}

// Both managers see the message, the properties first. The answer of PlayerPropertyMgr is dropped;
// only that of netPlayerController is returned.
int passToPropertiesAndActor(const netMessage& message) {
    passTo<PlayerPropertyMgr>(message);
    return passTo<netPlayerController>(message);
}

// The first map's message leaves the player alone: it gets its cell when it comes into view.
int handle_MSG_SC_PLAYER_MAP_INFO(const netMessage&) {
    return netMessageHandler::kConsumed;
}

// A refusal comes through here as well as a success, so autoMaximumEquip moves on to its next
// piece either way; only a success closes the hint layer. The properties are updated before the
// next piece is chosen.
int passTakeOnAnswer(const netMessage& message) {
    const int result = passTo<PlayerPropertyMgr>(message);
    if (message.id() == kTakenOn) HintMgr::Inst()->CloseAutoHintLayer();
    autoMaximumEquip::Inst()->NextEquippment();
    return result;
}

}  // namespace

gamePlayerController* gamePlayerController::Inst() {
    return base::singleton<gamePlayerController>();
}

gamePlayerController::gamePlayerController()
    : NetMgr({
          {netMessage::kConfirmationId, &gamePlayerController::handle_MSG_SC_ACTION_CONFIRM},
          {kCreate, &gamePlayerController::handle_MSG_SC_PLAYER_CREATE},
          {kMoveRefused, &gamePlayerController::handle_MSG_SC_NET_PLAYER_MOVE_FAIL},
          {kRevivePrompt, &gamePlayerController::handle_MSG_SC_NET_PLAYER_REVIVE_PROMPT},
          {kName, &gamePlayerController::handle_MSG_SC_ACTOR_NAME_CHANGED},
          forwarded({map_protocol::kDeath, &gamePlayerController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN}),
          forwarded({map_protocol::kMapChange, &gamePlayerController::handle_MSG_SC_MAP_CHANGE}),
          forwarded({map_protocol::kMapInfo, handle_MSG_SC_PLAYER_MAP_INFO}),
          forwarded({kBuffStatus, &gamePlayerController::handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED}),
      }) {
    // Stands in the body because the NetMgr base must exist before routes can be added to it.
    addPropertyRoutes();
}

void gamePlayerController::addPropertyRoutes() {
    const auto route = [this](const auto& ids, int (*handler)(const netMessage&)) {
        for (const int id : ids) addRoute({id, handler});
    };
    route(kPropertyIds, passTo<PlayerPropertyMgr>);
    // These ids and the next two stay out of kPropertyIds, since their messages need more than the
    // property manager.
    route(std::array{kHpMp, kPower}, passToPropertiesAndActor);
    route(std::array{kTakenOn, kTakeOnRefused}, passTakeOnAnswer);
    // Managers of other features name the messages that are received here for them.
    handOnTo<playerItemController>();
    handOnTo<StoreMgr>();
    handOnTo<ReinforceMgr>();
    handOnTo<ForgingMgr>();
    handOnTo<MountMgr>();
}

// Cleanup leaves this list alone, so a callback lasts through a later binding, and what it
// captures must live as long. One that is added while the list is being run still gets its turn in
// that same round.
void gamePlayerController::addCompletionCallback(CompletionCallback callback) {
    completionCallbacks_.push_back(std::move(callback));
}

bool gamePlayerController::IsHaveShield() const {
    return player_ && player_->IsHaveShield();
}

// Called once the actor exists, be it from the create message or when the player comes into view.
// The pointer is only borrowed: the actor is removed through actorManager, by its id, in Cleanup.
void gamePlayerController::BindMainActor(gameActorPlayer& player, const net_actor::Looks& looks) {
    player_ = &player;
    playerId_ = player.GetID();
    playerManager::Inst()->setMainPlayerId(playerId_);
    player.placeAt(player.cell());
    player.updateCover();
    // From here on the actor's actions are reported to this object.
    player.SetGameActorActionHandler(this);
    player.SetClothID(looks.cloth);
    player.SetWeaponID(looks.weapon);
    player.SetWingsID(looks.wings);
    // Comes last, so that the main screen and the property manager find the player placed and
    // dressed.
    CreateMainPlayerEd();
}

void gamePlayerController::CreateMainPlayerEd() {
    mainItemMgr::Inst()->InitRoleInfo();
    mainItemMgr::Inst()->UpdateMapPos();
    PlayerPropertyMgr::Inst()->SendMsg(kPlayerBound);
    LoadingMgr::Inst()->DidLoading();
}

void gamePlayerController::Cleanup() {
    // Set to null before the actor is removed, so that nothing running during the removal meets a
    // dangling pointer. The id is reset just as early, because std::exchange stores kNoId before
    // RemoveActor is entered.
    player_ = nullptr;
    actorManager::Inst()->RemoveActor(std::exchange(playerId_, kNoId));
    playerManager::Inst()->setMainPlayerId(kNoId);
    dropPath();
    // A pending delayExecMission would otherwise still reach MissionMgr after the player is gone.
    timers_.unscheduleAll();
}

void gamePlayerController::SetPathPoints(const std::vector<pathFind::PathPoint>& points) {
    path_ = points;
    SmallMapMgr::Inst()->showPathPoint(points);
}

// The choice travels as text: 1 becomes "@RevivePlayer,1", addressed to the quest NPC's id.
void gamePlayerController::RequestRevive(int choice) {
    if (choice < 0 || choice > kLastReviveChoice) return;
    SendMsg({.id = kNpcCommand,
             .recog = NpcDataMgr::Inst()->questNpcId(),
             .body = fmt::format("@RevivePlayer,{}", choice)});
}

void gamePlayerController::HandleTouchEndEvent(const engine::Touch& touch) {
    auto* operation = autoOperation::Inst();
    // The picker must see the touch first, for the rest of the method reads what it has picked.
    // Fighting and missions are switched off next, so that the player's own input takes over from
    // them.
    actorPicker::Inst()->HandleTouchEndEvent(touch);
    operation->SetAutoAttack(false);
    MissionMgr::Inst()->SetAutoMission(false);
    operation->ProcessTargetSelect();

    // A copy, so the decisions below rest on one pick even if a call in between changes the
    // picker's.
    const actorPicker::Pickable pick = actorPicker::Inst()->current();
    if (pick.kind == actorPicker::kNpc) netNpcController::Inst()->HandleNpcPicking(pick.id);
    mainItemMgr::Inst()->UpdateRoleSelected();

    const int skill = mainItemMgr::Inst()->GetGameSkillButtonInput();
    const gameActor* target = pick.isTarget() ? actorManager::Inst()->GetActor(pick.id) : nullptr;
    // A cast needs a chosen skill and a place to aim at. If the picked actor has vanished
    // meanwhile, target is null and the pick is not ground, so neither a cast nor a walk follows.
    // An actor is aimed at by its present cell, ground by the touched one.
    if (skill != autoOperation::kNoSkill && (target || pick.kind == actorPicker::kGround)) {
        operation->InputLaunchSkill(skill, pick, (target ? target->cell() : pick.cell()).packed());
    } else if (pick.kind == actorPicker::kGround) {
        operation->InputMoveTo(pick.cell().packed(), true);
    }
    robotOperate::Inst()->EnableRobotRun(false);
    autoItemPick::Inst()->StopPickItem();
}

void gamePlayerController::handleActionBegin(gameActor* actor, uint8_t action, int first, int) {
    if (action == kActionWalk || action == kActionRun) {
        // Kept for a death that arrives before the server has confirmed the step; the player is
        // then put back here.
        stepOrigin_ = actor->cell();
        SendMsg(action == kActionWalk ? kWalk : kRun, first, util::getCurrTimeInMS(), actor->GetDirection());
    } else if (action == kActionDie) {
        // Switched on again by postActionCompleted when the dying action has ended.
        robotOperate::Inst()->EnableAutoDrug(false);
    }
}

void gamePlayerController::handleActionCompleted(gameActor* actor, uint8_t action) {
    if (!player_) return;
    // Runs ahead of the callbacks, so that they and autoOperation already find the player idle
    // after an attack or a cast.
    postActionCompleted(action);
    // A callback may create a manager, which adds its own; a list stays valid through that.
    for (const auto& callback : completionCallbacks_) callback(actor, action);
    // Checked a second time because a callback may have led to Cleanup, which sets player_ to
    // null.
    if (player_) autoOperation::Inst()->ProcessUserInput(*player_);
}

// A finished cast passes two of these tests: its skill id is cleared, then the player goes idle.
// Walking and running are not reset here.
void gamePlayerController::postActionCompleted(uint8_t action) {
    if (action == kActionSkill) player_->setSkillId(gameActorPlayer::kNoSkill);
    if (action == kActionAttack || action == kActionSkill || action == kActionStuck)
        player_->SetAction(kActionIdle);
    if (action == kActionDie) robotOperate::Inst()->EnableAutoDrug(true);
}

int gamePlayerController::handle_MSG_SC_PLAYER_CREATE(const netMessage& message) {
    if (player_) {
        base::logWarning("create main player twice ?");
        return kConsumed;
    }
    gameActor* actor = actorManager::Inst()->GetActor(message.recog());
    auto* player = dynamic_cast<gameActorPlayer*>(actor);
    // An id that belongs to another kind of actor is turned down before playerId_ changes. An id
    // without an actor passes, as the cast of a null pointer gives null and the test needs an
    // actor.
    if (actor && !player) return kNotMine;

    // Without its actor the player is bound when it comes into view.
    playerId_ = message.recog();
    // The looks come in two words, the first in the body and the second in Param4.
    const uint32_t lookWord = base::ByteReader(message.body()).u32();
    if (player)
        BindMainActor(*player, net_actor::parseLooks(lookWord, static_cast<uint32_t>(message.param4())));
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_ACTION_CONFIRM(const netMessage& message) {
    // Only the part before the first slash decides: "+GOOD/123" counts as "+GOOD".
    const std::string_view verdict = base::split(message.text(), '/')[0];
    if (verdict == "+PWR") {
        gameActorSkillController::Inst()->handle_MSG_SC_PLAYER_SKILL_CONFIRE(verdict);
        return kConsumed;
    }
    // Other texts are left to other receivers, whereas a known verdict is consumed even when no
    // player is bound.
    if (verdict != "+GOOD" && verdict != "+FAIL") return kNotMine;
    if (!player_) return kConsumed;

    // A refusal confirms the action too, so the player does not go on waiting for an answer.
    // "+FAIL" during a walk does no more than this and the log line; during a cast it also clears
    // the skill.
    player_->confirmAction();
    if (verdict == "+FAIL") {
        if (player_->GetAction() == kActionSkill) player_->setSkillId(gameActorPlayer::kNoSkill);
        base::logInfo(message.text());
    }
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_NET_PLAYER_MOVE_FAIL(const netMessage& message) {
    if (!player_ || message.recog() != playerId_) return kNotMine;
    player_->SetAttackDir(static_cast<uint8_t>(message.param3()));
    // Param1 and Param2 give the cell where the server wants the step to end, Param3 the direction
    // to face.
    player_->redirectStep({message.param1(), message.param2()});
    // The rest of the path starts from a cell that the player never reached.
    dropPath();
    // The map code is read when the timer fires, so a map change during the wait is taken into
    // account.
    timers_.scheduleOnce("delayExecMission", kReplanSeconds, [] {
        MissionMgr::Inst()->HandleMapChanged(gameMapController::Inst()->currentMapCode());
        base::logDebug("delayExecMission");
    });
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_MAP_CHANGE(const netMessage& message) {
    // Done even without a player, since autoOperation keeps a path of its own.
    dropPath();
    if (player_) {
        player_->placeAt({message.param1(), message.param2()});
        player_->updateCover();
        standStill();
    }
    // The pick may name an actor or a cell of the map that was left.
    actorPicker::Inst()->Clear();
    robotOperate::Inst()->EnableRobotRun(false);
    // Nor does the main screen go on saying that the player fights, or one tap on the auto-fight button would
    // only take the word away. A walk that goes on across the maps shows its own.
    auto* screen = mainItemMgr::Inst();
    if (screen->autoActionState() == mainItemMgr::kAutoFight)
        screen->ShowAutoActionHint(mainItemMgr::kAutoNone);
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message) {
    if (!player_ || message.recog() != playerId_) return kNotMine;
    // Must be read before standStill, which ends the action and sets the player idle.
    const bool isStepping = player_->GetAction() == kActionWalk || player_->GetAction() == kActionRun;
    // The server has not accepted an unconfirmed step, so the player dies where it began. With a
    // step from column 10 to 11 it falls at 10; once confirmed, it is not moved back.
    if (isStepping && !player_->isActionConfirmed()) player_->placeAt(stepOrigin_);
    dropPath();
    standStill();
    player_->SetAttackDir(static_cast<uint8_t>(message.param3()));
    player_->SetAction(kActionDie);
    MissionMgr::Inst()->SetAutoMission(false);
    robotOperate::Inst()->EnableRobotRun(false);
    return kConsumed;
}

// Does not compare the message's id with playerId_, so the caller must make sure that the main
// player is meant.
int gamePlayerController::handle_MSG_SC_NET_PLAYER_REVIVE(const netMessage& message) {
    if (!player_) return kNotMine;
    MissionMgr::Inst()->SetAutoMission(false);
    dropPath();
    player_->placeAt({message.param1(), message.param2()});
    player_->updateCover();
    standStill();
    return kConsumed;
}

// The path is held in two places; clearing only one would let the other lead the player on towards
// the old goal.
void gamePlayerController::dropPath() {
    path_.clear();
    autoOperation::Inst()->clearPath();
}

// Breaks off whatever the player is doing, even in the middle of a step.
void gamePlayerController::standStill() {
    player_->finishAction();
    player_->SetAction(kActionIdle);
}

int gamePlayerController::handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message) {
    // Other actors' buffs are left to their own controllers.
    if (!player_ || message.recog() != playerId_) return kNotMine;
    player_->SetBuffStatus(static_cast<uint32_t>(message.param1()));
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_ACTOR_NAME_CHANGED(const netMessage& message) {
    const gameActor* actor = actorManager::Inst()->GetActor(message.recog());
    if (!actor) return kNotMine;
    // Tested ahead of the types, because the main player's name belongs to the properties and not
    // to netPlayerController. A known actor of any further type falls through: its message is
    // consumed without effect.
    if (actor == player_) return passTo<PlayerPropertyMgr>(message);
    if (actor->GetType() == kActorPlayer) return passTo<netPlayerController>(message);
    if (actor->GetType() == kActorMonster) return passTo<netMonsterController>(message);
    return kConsumed;
}

int gamePlayerController::handle_MSG_SC_NET_PLAYER_REVIVE_PROMPT(const netMessage& message) {
    // Without a text there is nothing to show, and the message is left to others.
    if (message.body().empty()) return kNotMine;
    mainItemMgr::Inst()->ShowRevivePrompt(message.text());
    return kConsumed;
}
