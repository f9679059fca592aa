/*
 * Sends the main player's skill requests and shows the effects of skills that the server reports
 * for any actor. LaunchSkill judges a request and, if it may go out, takes one of three routes
 * chosen by the skill's rule: act at once, cast and wait for the server, or dash. Incoming
 * messages are routed in the constructor; their handlers look up the actor by id, turn or move it
 * where needed and pass a SkillFlight to skillManager. The one state kept between calls is the
 * armed power strike.
 */
#include "world/skills/game_actor_skill_controller.h"

#include <algorithm>

#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/net_monster_controller.h"
#include "world/controllers/net_player_controller.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/launch_rules.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/skills/skill_manager.h"

using Cell = pathFind::PathPoint;

namespace {

enum MessageId {
    kDashStep = 6,
    kDashFailed = 7,
    kPushedBack = 9,
    kSkillFailed = 639,
    kBuffStatus = 657,
    kPushEnded = 949,
    kSpellRequest = 3017,
};

constexpr int kCannotCastText = 49;
constexpr int kBlindShotCells = 3;
constexpr int kDashCells = 3;
constexpr int kDashEffect = 25;

// These land on the cell that the server names; the next ones on the target, or ahead of the caster.
constexpr std::array kEffectsOnNamedCell{1, 4, 9, 10, 12, 17, 19, 20, 21, 31, 32, 101, 102, 103};
constexpr std::array kEffectsAimedHere{2, 6, 8, 14, 15, 16, 18, 22, 26, 28, 29};
constexpr std::array kMonsterEffects{1, 4, 9, 10, 19, 20, 21, 23, 31, 40};
constexpr std::array kCasterlessEffects{101, 102, 103};

bool isAmong(int effectId, const auto& ids) {
    return std::ranges::count(ids, effectId) > 0;
}

gameActor* findActor(int id) {
    return actorManager::Inst()->GetActor(id);
}

skill::Situation situationOf(const gameActor& player, int skillId, int targetId, int packedCell) {
    // targetNamed tells whether an id was given, target whether that actor was found. An id whose
    // actor is gone leaves the first true and the second unset, so the two cases stay distinct.
    skill::Situation now{.caster = player.cell(),
                         .facing = player.GetDirection(),
                         .targetNamed = targetId != 0,
                         .enoughMana = SkillLayerMgr::Inst()->IsEnoughMana(skillId),
                         .cooling = SkillLayerMgr::Inst()->IsSkillCD(skillId)};
    if (const gameActor* target = findActor(targetId)) now.target = target->cell();
    // Without a packed cell, ground stays empty and LaunchSkill picks a cell ahead of the caster.
    if (packedCell != 0) now.ground = Cell::unpack(packedCell);
    return now;
}

SkillFlight netPresent_FarShootWithTarget(const gameActor& caster, const gameActor* target) {
    const Cell start = caster.cell();
    // The target's cell is used only if there is a target and directionTowards has an answer.
    // Otherwise the flight goes three cells straight ahead, the way the caster faces.
    if (const auto direction = target ? directionTowards(start, target->cell()) : std::nullopt)
        return {start, target->cell(), *direction};
    return {start, skill::cellAhead(start, caster.GetDirection(), kBlindShotCells), caster.GetDirection()};
}

const gameActor* pickedTarget() {
    const auto& pick = actorPicker::Inst()->current();
    // The picker holds only an id, so the actor is looked up again; one that has since left gives
    // null.
    return pick.isTarget() ? findActor(pick.id) : nullptr;
}

void present(int effectId, const SkillFlight& flight) {
    skillManager::Inst()->LaunchSkill(skillManager::Inst()->CreateSkillPresent(effectId), flight);
}

// A warrior's own strike does not wait for the server.
void playFighterSkillEffectLocal(int effectId, Cell from, int direction) {
    // The flight ends on the neighbouring cell, one step in the direction of the strike.
    present(effectId, {from, skill::cellAhead(from, direction, 1), direction});
}

void turnAndAct(gameActor& actor, int direction, ActorAction action) {
    // The direction goes in first, so it is already in place when the action starts.
    actor.SetAttackDir(direction);
    actor.SetAction(action);
}

void endDash(gameActorPlayer& player) {
    // Used for both a failed dash and a completed one: the action is closed and the player is left
    // facing the way it dashed.
    player.markActionDone();
    player.setDirection(player.attackDirection());
}

}  // namespace

gameActorSkillController* gameActorSkillController::Inst() {
    return base::singleton<gameActorSkillController>();
}

gameActorSkillController::gameActorSkillController()
    : NetMgr({
          {kBuffStatus, &gameActorSkillController::handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED},
          {kPushedBack, &gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_27_BACKSTEP},
          {kPushEnded, [](const netMessage&) { return kConsumed; }},
          {kDashStep, &gameActorSkillController::playFighterSkill27},
          {kDashFailed, &gameActorSkillController::playFighterSkill27},
          {kSkillFailed, &gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_FAIL},
          forwarded({net_actor::kSpell, &gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS}),
      }) {
    // All strike messages share one handler; parseStrike reads from the message itself which skill
    // was used.
    for (const auto& [id, effect] : net_actor::kStrikes)
        addRoute(forwarded({id, &gameActorSkillController::playFighterSkillEffectNet}));
}

// --- The main player's requests

int gameActorSkillController::LaunchSkill(int skillId, int targetId, int packedCell,
                                          const std::function<bool(int)>& filter) {
    const skillDesc* rule = skill::findLaunchRule(skillId);
    gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    // An unknown skill or a missing main player is reported as kNoTarget too, but here nothing is
    // sent and the filter isn't asked.
    if (!rule || !player) return skill::kNoTarget;

    const auto now = situationOf(*player, skillId, targetId, packedCell);
    const auto [result, direction] = skill::judgeLaunch(skillId, now);
    // The filter is asked before the result is checked for sending, so it also hears of results
    // that never go out, such as a skill still cooling down. It must therefore cope with every
    // result.
    const bool accepted = !filter || filter(result);
    const bool sendable =
        result == skill::kReady || result == skill::kNoTarget || result == skill::kOutOfRange;
    if (!accepted || !sendable) return result;

    // The cell is the one given by the caller, else the one three cells ahead in the judged
    // direction. A target's cell is not put in here; the target travels by its id.
    const Launch launch{skillId, targetId, direction,
                        now.ground.value_or(skill::cellAhead(now.caster, direction, kBlindShotCells))};
    switch (rule->requirement) {
        case skill::NetRequirement::LaunchAtOnce:
            netRequire_ImmediatelyLaunch(*player, launch);
            break;
        case skill::NetRequirement::WaitForConfirmation:
            netRequire_WaitServerConfirm(*player, launch);
            break;
        case skill::NetRequirement::Dash:
            netRequire_27_WaitServerConfirm(*player, launch);
            break;
    }
    // The cooldown starts when the request goes out, not when the server agrees, and the failure
    // handler below does not take it back. It is charged to the skill that was asked for: a plain
    // attack turned into a power strike still counts as the plain attack.
    SkillLayerMgr::Inst()->SetSkillCDByID(skillId);
    return result;
}

void gameActorSkillController::netRequire_ImmediatelyLaunch(gameActorPlayer& player, Launch launch) {
    const bool isWarrior = PlayerPropertyMgr::Inst()->GetSample()->job == kWarrior;
    // The order of the tests matters: exchange clears the flag, and it is reached only for a
    // warrior's plain attack. Any other skill leaves the power strike armed. Launch is passed by
    // value, so the changed id stays within this method.
    if (isWarrior && launch.skillId == skill::kPlainAttack && std::exchange(powerStrikeArmed_, false))
        launch.skillId = skill::kPowerStrike;

    // Looked up again because the skill id may just have changed, and the power strike's own
    // message and effect are needed. A rule for kPowerStrike must therefore exist.
    const skillDesc& rule = *skill::findLaunchRule(launch.skillId);
    SendMsg(rule.messageId, launch.cell.packed(), util::getCurrTimeInMS(), launch.direction, launch.targetId);
    if (isWarrior) playFighterSkillEffectLocal(rule.effectId, player.cell(), launch.direction);
    turnAndAct(player, launch.direction, kActionAttack);
}

void gameActorSkillController::netRequire_WaitServerConfirm(gameActorPlayer& player,
                                                            const Launch& launch) const {
    // No effect is started here, only the casting action. The effect follows when the server's
    // spell message reaches handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS.
    SendMsg(kSpellRequest, launch.cell.packed(), launch.targetId, launch.skillId, util::getCurrTimeInMS());
    // After a dash that was cut short, this cast would otherwise wait for the dash's end.
    player.setSkillId(gameActorPlayer::kNoSkill);
    turnAndAct(player, launch.direction, kActionSkill);
}

void gameActorSkillController::netRequire_27_WaitServerConfirm(gameActorPlayer& player,
                                                               const Launch& launch) const {
    // The player's cell is not changed here: it moves only as playFighterSkill27 receives the
    // steps. The dash id is set before the action starts, so the action can be told from an
    // ordinary cast.
    SwitchSkill(launch.skillId, launch.direction);
    player.setSkillId(skill::kDash);
    turnAndAct(player, launch.direction, kActionSkill);
}

void gameActorSkillController::SwitchSkill(int skillId, int value) const {
    // The same message id as an ordinary spell, but filled differently: recog carries the value,
    // which for a dash is its direction, and param2 the skill.
    SendMsg({.id = kSpellRequest, .recog = value, .param2 = skillId});
}

void gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_CONFIRE(std::string_view text) {
    // A flag, not a counter: two such texts before the next plain attack still give one power
    // strike. Other texts are ignored.
    if (text == "+PWR") powerStrikeArmed_ = true;
}

// --- Effects

SkillFlight gameActorSkillController::netPresent_ImmediatelyOptionTarget(const gameActor& caster,
                                                                         const gameActor* target) {
    // A null target or a monster leaves the end on the caster's own cell, and the caster's facing
    // fills in when no direction can be worked out.
    const Cell end = (target && target->GetType() == kActorPlayer ? *target : caster).cell();
    return {caster.cell(), end, directionTowards(caster.cell(), end).value_or(caster.GetDirection())};
}

void gameActorSkillController::playWizzardTaositSkillEffect(int effectId, int casterId, int targetId,
                                                            int packedCell) {
    gameActor* caster = findActor(casterId);
    if (!caster) return;
    // An effect has to be in one of the two lists. Being in the first decides where it ends; a
    // number in neither is logged and not shown.
    const bool onNamedCell = isAmong(effectId, kEffectsOnNamedCell);
    if (!onNamedCell && !isAmong(effectId, kEffectsAimedHere)) {
        base::logInfo(base::format("Unknown %d magic skill from playWizzardTaositSkillEffect !", effectId));
        return;
    }

    const bool isMainPlayer = casterId == gamePlayerController::Inst()->mainPlayerId();
    // The main player's effect aims at what is picked at this moment, anybody else's at the target
    // named in the message.
    auto flight = netPresent_FarShootWithTarget(*caster, isMainPlayer ? pickedTarget() : findActor(targetId));
    // Only the end is replaced. The direction still comes from the target, or from the caster's
    // facing without one.
    if (onNamedCell) flight.end = Cell::unpack(packedCell);
    // The main player was already turned and set casting when the request went out, so only other
    // actors are set in motion here.
    if (!isMainPlayer) turnAndAct(*caster, flight.direction, kActionSkill);
    present(effectId, flight);
}

void gameActorSkillController::playMonsterSkillEffect(int effectId, int casterId, int targetId,
                                                      int packedCell) {
    gameActor* caster = findActor(casterId);
    if (!caster) return;
    if (!isAmong(effectId, kMonsterEffects)) {
        base::logInfo(
            base::format("Unknown MONSTER %d magic skill from playWizzardTaositSkillEffect !", effectId));
        return;
    }
    auto flight = netPresent_FarShootWithTarget(*caster, findActor(targetId));
    // A monster's effect ends on the named cell even when its target is found; the target only
    // decides which way the monster turns.
    flight.end = Cell::unpack(packedCell);
    turnAndAct(*caster, flight.direction, kActionAttack);
    present(effectId, flight);
}

void gameActorSkillController::playFighterSkillEffectNetEx(int effectId, int casterId, int direction) {
    // No end is given: the strike is shown from the caster's cell in the given direction. The
    // actor isn't turned here, so playFighterSkillEffectNet does that before calling.
    if (const gameActor* caster = findActor(casterId))
        present(effectId, {.start = caster->cell(), .direction = direction});
}

void gameActorSkillController::playWizzardTaositSkillEffectWithoutLauncher(int effectId, int packedCell) {
    // With no caster there is neither a start nor a direction to give, only the cell where the
    // effect lands.
    if (isAmong(effectId, kCasterlessEffects)) return present(effectId, {.end = Cell::unpack(packedCell)});
    base::logInfo(
        base::format("Unknown %d magic skill from playWizzardTaositSkillEffectWithoutLauncher !", effectId));
}

// --- Messages

int gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS(const netMessage& message) {
    const auto spell = net_actor::parseSkill(message, kActionSkill);
    // recog holds the caster's id, and the parsed target and cell pass through unchanged.
    playWizzardTaositSkillEffect(spell.skill, message.recog(), spell.target, spell.cell.packed());
    return kConsumed;
}

int gameActorSkillController::playFighterSkillEffectNet(const netMessage& message) {
    gameActor* actor = findActor(message.recog());
    // A strike by an actor that is not present has nothing to show, but the message still counts
    // as handled.
    if (!actor) return kConsumed;
    const auto strike = net_actor::parseStrike(message);
    turnAndAct(*actor, strike.direction, kActionAttack);
    playFighterSkillEffectNetEx(strike.skill, message.recog(), strike.direction);
    return kConsumed;
}

int gameActorSkillController::handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message) {
    const gameActor* actor = findActor(message.recog());
    // Unlike the other handlers, this one does not claim the message when the actor is unknown.
    if (!actor) return kNotMine;
    // Tested before the actor types, so the main player's own status goes to its own controller
    // and not to the one for other players.
    if (actor == gamePlayerController::Inst()->mainPlayer())
        return gamePlayerController::Inst()->handleMessage(message);
    if (actor->GetType() == kActorMonster)
        return netMonsterController::Inst()->handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(message);
    if (actor->GetType() == kActorPlayer)
        return netPlayerController::Inst()->handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(message);
    return kConsumed;
}

int gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_FAIL(const netMessage&) {
    showHint(tr(kCannotCastText));
    return kConsumed;
}

int gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_27_BACKSTEP(const netMessage& message) {
    base::logDebug("MSG_SC_PLAYER_SKILL_27_BACKSTEP ");
    if (gameActor* actor = findActor(message.recog())) {
        actor->SetAction(kActionStuck);
        // A monster's cell follows too, or it would be aimed at where it no longer stands.
        actor->placeAt({message.param1(), message.param2()});
    }
    return kConsumed;
}

int gameActorSkillController::playFighterSkill27(const netMessage& message) {
    auto* player = actorManager::Inst()->GetActor<gameActorPlayer>(message.recog());
    if (!player) return kConsumed;
    if (message.id() == kDashFailed) {
        base::logDebug("MSG_SC_PLAYER_SKILL_27_FAILED");
        endDash(*player);
        return kConsumed;
    }

    base::logDebug("MSG_SC_PLAYER_SKILL_27_SUCCESS");
    const auto step = net_actor::parseMove(message, kActionSkill);
    // Read before placeAt moves the player; afterwards the old and new cells would be equal and no
    // distance could be measured.
    const Cell from = player->cell();
    // Another player never enters the action that would clear this again.
    if (player->GetAction() == kActionSkill) player->setSkillId(skill::kDash);
    player->placeAt(step.cell);
    // The effect belongs to a step of one cell. From (10,10) to (11,10) it is shown and the dash
    // goes on; from (10,10) straight to (13,10) it is not shown, and the three cells end the dash
    // below.
    if (std::abs(step.cell.x - from.x) == 1 || std::abs(step.cell.y - from.y) == 1)
        present(kDashEffect, {.start = from, .direction = step.direction});
    if (stepsBetween(from, step.cell) >= kDashCells) endDash(*player);
    return kConsumed;
}
