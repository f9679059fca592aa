/*
 * Turns reports about players into queued actions, looks, names and bars. Most actions are parsed
 * and put into the inherited queue by enqueueFor; handleActionCompleted takes out one at a time as
 * the action before it ends. A walk may start at once when nothing is ahead of it, and a revival
 * clears the queue. Spells, health and levels may also concern monsters or the main player, so
 * their handlers look up whose id it is and pass the message on where needed.
 */
#include "world/controllers/net_player_controller.h"

#include "base/bytes.h"
#include "base/log.h"
#include "common/util/util.h"
#include "items/character/role_layer_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/net_monster_controller.h"
#include "world/skills/game_actor_skill_controller.h"

using namespace net_actor;

namespace {

constexpr size_t kMaxTextBody = 4095;
constexpr size_t kMaxSpellTargets = 32;
constexpr int kNameColor = 255;

gameActorPlayer* findPlayer(int id) {
    return actorManager::Inst()->GetActor<gameActorPlayer>(id);
}

gameActorMonster* findMonster(int id) {
    return actorManager::Inst()->GetActor<gameActorMonster>(id);
}

bool isAboutMainPlayer(const netMessage& message) {
    // The main player is an actor in the same world, so messages about it arrive here too and some
    // need different treatment.
    return message.recog() == gamePlayerController::Inst()->mainPlayerId();
}

void dress(gameActorPlayer& player, const Looks& looks) {
    player.SetClothID(looks.cloth);
    player.SetWeaponID(looks.weapon);
    player.SetWingsID(looks.wings);
}

}  // namespace

netPlayerController* netPlayerController::Inst() {
    return base::singleton<netPlayerController>();
}

netPlayerController::netPlayerController()
    : NetActorController({
          {kRun, &netPlayerController::handle_MSG_SC_NET_PLAYER_RUN},
          {kWalk, &netPlayerController::handle_MSG_SC_NET_PLAYER_WALK},
          {kAttack, &netPlayerController::handle_MSG_SC_NET_PLAYER_ATTACK},
          {kSpell, &netPlayerController::handle_WizzardSkillMsg},
          {kSpellOnMany, &netPlayerController::handle_WizzardSkillBatchMsg},
          {kFeatureChanged, &netPlayerController::handle_MSG_SC_NET_PLAYER_FEATURE_CHANGED},
          {kLevel, &netPlayerController::handle_MSG_SC_NET_PLAYER_LEVEL_RESPONSE},
          {kRevive, &netPlayerController::handle_MSG_SC_NET_PLAYER_REVIVE},
          forwarded({kDeath, &netPlayerController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN}),
          forwarded({kPower, &netPlayerController::handle_MSG_SC_PLAYER_POWER}),
          forwarded({kNameChanged, &netPlayerController::handle_MSG_SC_ACTOR_NAME_CHANGED}),
          forwarded({kHpMp, &netPlayerController::handle_MSG_SC_PLAYER_HP_MP}),
      }) {
    // All the strikes share one handler, which finds the effect from the message id. A new entry
    // in kStrikes is therefore routed and parsed without further change.
    for (const auto& [id, effect] : kStrikes) addRoute({id, &netPlayerController::handle_FighterSkillMsg});
}

int netPlayerController::AddNetPlayerToWorld(int id, int x, int y, int direction,
                                             const gameActorPlayer::Parameter& parameter) {
    auto* player = actorManager::Inst()->CreateActor<gameActorPlayer>(id, parameter);
    // No actor comes back when the id cannot be added; the existing one is not moved.
    if (!player) return kAlreadyInWorld;
    enterWorld(*player, {x, y}, direction);
    return kConsumed;
}

void netPlayerController::handleActionBegin(gameActor* actor, uint8_t action, int /*first*/, int /*second*/) {
    // The selection is given up as the death begins, not when it ends.
    if (action == kActionDie) unpick(*actor, actorPicker::kPlayer);
}

void netPlayerController::handleActionCompleted(gameActor* actor, uint8_t action) {
    auto& player = static_cast<gameActorPlayer&>(*actor);
    // After a step the player is stood exactly on its cell, so that the next action starts from
    // there and not from a point along the way.
    if (action == kActionWalk || action == kActionRun) player.placeAt(player.cell());
    player.confirmAction();
    // Only one action is taken, and its own completion brings the next. With none left the player
    // turns idle, which lets handle_MSG_SC_NET_PLAYER_WALK start a walk directly.
    if (const auto next = takeQueued(player)) {
        play(player, *next);
    } else {
        player.SetAction(kActionIdle);
    }
}

void netPlayerController::play(gameActorPlayer& player, const NetPlayerAction& action) {
    auto& skills = *gameActorSkillController::Inst();
    switch (action.action) {
        case kActionWalk:
        case kActionRun:
            return step(player, action);
        case kActionAttack:
            turnAndAct(player, action);
            // A plain attack passes through here as well, with skill 0, after the player has
            // turned and begun the swing.
            return skills.playFighterSkillEffectNetEx(action.skill, player.GetID(), action.direction);
        case kActionSkill:
            // Unlike an attack, a spell neither turns the player nor sets its action here; both
            // are left to the skill controller.
            return skills.playWizzardTaositSkillEffect(action.skill, player.GetID(), action.target,
                                                       action.cell.packed());
        default:
            return turnAndAct(player, action);
    }
}

// Playing is left to handleActionCompleted. An id that is no player's gives kNotMine and queues
// nothing.
int netPlayerController::enqueueFor(int playerId, const NetPlayerAction& action) {
    const auto* player = findPlayer(playerId);
    if (!player) return kNotMine;
    enqueue(*player, action);
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_WALK(const netMessage& message) {
    const auto walk = parseMove(message, kActionWalk);
    auto* player = findPlayer(message.recog());
    // A walk starts at once only if the player is idle and has nothing waiting; otherwise it would
    // overtake earlier actions. An unknown id also takes this branch, where enqueueFor answers
    // kNotMine.
    if (!player || player->GetAction() != kActionIdle || hasQueued(*player))
        return enqueueFor(message.recog(), walk);
    step(*player, walk);
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_RUN(const netMessage& message) {
    return enqueueFor(message.recog(), parseMove(message, kActionRun));
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_ATTACK(const netMessage& message) {
    return enqueueFor(message.recog(), parseMove(message, kActionAttack));
}

int netPlayerController::handle_FighterSkillMsg(const netMessage& message) {
    return enqueueFor(message.recog(), parseStrike(message));
}

int netPlayerController::handle_WizzardSkillMsg(const netMessage& message) {
    // The main player's own spell goes to the skill controller, not into the queue.
    if (isAboutMainPlayer(message)) {
        return gameActorSkillController::Inst()->handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS(message);
    }
    // Players and monsters share this message, so a monster's spell is handed to its own
    // controller.
    if (findMonster(message.recog())) return netMonsterController::Inst()->handleMessage(message);
    enqueueFor(message.recog(), parseSkill(message, kActionSkill));
    return kConsumed;
}

// The body lists the targets' ids. Each is hit at once; the cast itself waits its turn.
int netPlayerController::handle_WizzardSkillBatchMsg(const netMessage& message) {
    // An empty body is accepted: no target is hit, but the cast is still queued.
    const auto body = message.boundedText(kMaxTextBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed);
    if (!body) {
        base::logWarning("out of bound in handle_WizzardSkillBatchMsg");
        return kNotMine;
    }
    const int skill = base::highWord(message.param3());
    const auto targets = util::splitNetString(*body, "/", kMaxSpellTargets);
    for (const auto id : targets) {
        // An id without an actor is skipped and the others are still hit. For the body "12/15" the
        // effect plays on the cells of 12 and 15, and the queued cast is aimed at 12.
        if (const auto* target = actorManager::Inst()->GetActor(base::toInt(id))) {
            gameActorSkillController::Inst()->playWizzardTaositSkillEffectWithoutLauncher(
                skill, target->cell().packed());
        }
    }
    enqueueFor(message.recog(), {.action = kActionSkill, .target = targets.number(0), .skill = skill});
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message) {
    // Queued behind earlier reports, so that a player finishes those before it falls.
    return enqueueFor(message.recog(), parseMove(message, kActionDie));
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_REVIVE(const netMessage& message) {
    auto* player = findPlayer(message.recog());
    if (!player) return kNotMine;
    const auto revival = parseRevival(message);
    // What still waits, perhaps the death itself, belongs to the life that has ended.
    dropQueuedActions(*player);
    dress(*player, revival.looks);
    player->SetHPHUD(revival.hp, revival.maxHp);
    player->placeAt(revival.cell);
    player->updateCover();
    // A revival does not wait its turn, so an action may still be running. It is finished before
    // the player is set to idle.
    player->finishAction();
    player->SetAction(kActionIdle);
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_FEATURE_CHANGED(const netMessage& message) {
    if (auto* player = findPlayer(message.recog())) {
        // The same packing as in a revival, but both words are parameters: Param1 holds cloth and
        // weapon, Param2 the wings.
        dress(*player, parseLooks(message.param1(), message.param2()));
    } else {
        base::logInfo("illegal actor type in MSG_SC_NET_PLAYER_FEATURE_CHANGED");
    }
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_ACTOR_NAME_CHANGED(const netMessage& message) {
    auto* player = findPlayer(message.recog());
    // An unknown player is no error and the message is consumed; only an unusable text for a known
    // player gives kBadBody.
    if (!player) return kConsumed;
    const auto name = message.boundedText(kMaxTextBody, base::TextEnd::FirstZero);
    if (!name) return kBadBody;
    player->ApplyNameText(*name, kNameColor);
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_PLAYER_POWER(const netMessage& message) {
    auto* player = findPlayer(message.recog());
    if (!player) return kNotMine;
    // The main player's power is shown in two places, the role layer and the bar over the actor,
    // so both are updated from the same message.
    if (isAboutMainPlayer(message)) RoleLayerMgr::Inst()->UpdatePowerValue(message.param1());
    player->SetPOWERHUD(message.param1(), message.param2());
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_PLAYER_HP_MP(const netMessage& message) {
    auto* player = findPlayer(message.recog());
    // Anything that is not a player is offered to the monster controller, whose answer is
    // returned; it gives kNotMine if the id is no monster's either.
    if (!player) return netMonsterController::Inst()->handleMessage(message);
    player->SetHPHUD(message.param1(), message.param3());
    return kConsumed;
}

int netPlayerController::handle_MSG_SC_NET_PLAYER_LEVEL_RESPONSE(const netMessage& message) {
    const int level = message.param1();
    if (auto* player = findPlayer(message.recog())) {
        player->SetLevel(level);
        // The power appears from the unlock level itself onwards, and is hidden again if a lower
        // level is reported.
        player->SetPowerVisible(level >= RoleLayerMgr::Inst()->GetPowerUnlockLevel());
    } else if (auto* monster = findMonster(message.recog())) {
        monster->SetLevel(level);
    } else {
        return kNotMine;
    }
    return kConsumed;
}
