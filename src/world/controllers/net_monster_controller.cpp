/*
 * Turns reports about monsters into actions, health bars, names and owners. Movements, attacks,
 * spells and deaths are parsed into a NetPlayerAction and go through playOrEnqueue, which plays
 * them at once or leaves them in the inherited queue. When an action ends, handleActionCompleted
 * takes the next ones from that queue, so a monster acts in the order of the reports. Health,
 * names and owners skip the queue and take effect on arrival.
 */
#include "world/controllers/net_monster_controller.h"

#include "activity/center/activity_mgr.h"
#include "base/log.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/auto/auto_operation.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/game_actor_skill_controller.h"

using namespace net_actor;

namespace {

constexpr int kFixtureLook = 2001;
constexpr size_t kMaxNameBody = 256;
constexpr size_t kMaxOwnerNameBytes = 255;
constexpr int kCartNameStart = 4633;
constexpr int kCartNameEnd = 4634;

gameActorMonster* findMonster(int id) {
    return actorManager::Inst()->GetActor<gameActorMonster>(id);
}

// Neither of these ever reports its end, so nothing may be left waiting for it.
bool isWaitingForOrders(const gameActor& monster) {
    return monster.GetAction() == kActionIdle || monster.GetAction() == kActionRun;
}

}  // namespace

netMonsterController* netMonsterController::Inst() {
    return base::singleton<netMonsterController>();
}

// The spell and health messages come by way of netPlayerController, which passes them to
// handleMessage when the actor is not one of its players.
netMonsterController::netMonsterController()
    : NetActorController({
          {kRun, &netMonsterController::handle_MSG_SC_NET_PLAYER_RUN},
          {kWalk, &netMonsterController::handle_MSG_SC_NET_PLAYER_WALK},
          {kAttack, &netMonsterController::handle_MSG_SC_NET_PLAYER_ATTACK},
          {kMonsterHp, &netMonsterController::handle_MSG_SC_MONSTER_HP},
          {kMonsterSkill, &netMonsterController::handle_MSG_SC_NET_MONSTER_SKILL},
          {kMonsterOwner, &netMonsterController::handle_MSG_SC_MONSTER_OWNER},
          forwarded({kDeath, &netMonsterController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN}),
          forwarded({kNameChanged, &netMonsterController::handle_MSG_SC_MONSTER_NAME}),
          forwarded({kHpMp, &netMonsterController::handle_MSG_SC_MONSTER_HP_AUTO}),
          forwarded({kSpell, &netMonsterController::handle_WizzardSkillMsg}),
      }) {}

int netMonsterController::AddNetMonsterToWorld(int id, int x, int y, int direction,
                                               const gameActorMonster::Parameter& parameter) {
    auto* monster = actorManager::Inst()->CreateActor<gameActorMonster>(id, parameter);
    // No actor comes back when the id cannot be added, and then nothing else is touched.
    if (!monster) return kAlreadyInWorld;
    monster->setAiType(getAITypeFromClothID(parameter.look));
    enterWorld(*monster, {x, y}, direction);
    return kConsumed;
}

gameActorMonster::AiType netMonsterController::getAITypeFromClothID(int clothId) {
    return clothId == kFixtureLook ? gameActorMonster::kFixtureAi : gameActorMonster::kOrdinaryAi;
}

// Runs after a change of health and after a change of name, since either may arrive first: health
// that came before the name is reported once the name matches. The match is on the whole name, the
// main player's name between two texts of the string table.
void netMonsterController::CheckIsBiaoCheAndUpdateHp(int id) {
    const auto* monster = findMonster(id);
    if (!monster) return;
    if (monster->GetName() ==
        tr(kCartNameStart) + PlayerPropertyMgr::Inst()->playerName() + tr(kCartNameEnd)) {
        ActivityMgr::inst()->updateYbHp(monster->hpRatio());
    }
}

void netMonsterController::handleActionBegin(gameActor* actor, uint8_t action, int /*first*/,
                                             int /*second*/) {
    // The order of the test matters: unpick has an effect, so it may run only for a death. The
    // death of a monster that was not picked leaves the automatic skill and the target selection
    // alone.
    if (action != kActionDie || !unpick(*actor, actorPicker::kMonster)) return;
    autoOperation::Inst()->SetLaunchSkillID(-1);
    autoOperation::Inst()->CleanupTargetSelect(true);
    mainItemMgr::Inst()->UpdateRoleSelected();
}

void netMonsterController::handleActionCompleted(gameActor* actor, uint8_t action) {
    auto& monster = static_cast<gameActorMonster&>(*actor);
    // The finished action is confirmed before the next one starts, so that the confirmation cannot
    // fall on the new one.
    monster.confirmAction();
    // Only an action that takes time will report back here.
    while (const auto next = takeQueued(monster)) {
        play(monster, *next);
        // An action that is already done brings no further call, so the loop goes straight on to
        // the next one; stopping there would strand the rest of the queue. One that is still
        // running ends the loop, and its own completion resumes the queue.
        if (!monster.isActionDone()) return;
    }
    // Reached only with an empty queue. A dead monster keeps its last pose, and one that is idle
    // or running is left as it is, because playOrEnqueue already gives it new orders at once.
    if (action != kActionDie && !isWaitingForOrders(monster)) monster.SetAction(kActionIdle);
}

// The kind of action is tested before the skill number, so a spell is played as one whatever its
// number. An attack with a number other than 0 becomes a monster skill; plain attacks and deaths
// carry 0 and end in turnAndAct.
void netMonsterController::play(gameActorMonster& monster, const NetPlayerAction& action) {
    auto& skills = *gameActorSkillController::Inst();
    if (action.action == kActionWalk || action.action == kActionRun) {
        step(monster, action);
    } else if (action.action == kActionSkill) {
        // A spell report has no direction, so the monster casts the way it already faces.
        monster.SetAttackDir(monster.GetDirection());
        monster.SetAction(kActionSkill);
        skills.playWizzardTaositSkillEffect(action.skill, monster.GetID(), action.target,
                                            action.cell.packed());
    } else if (action.skill != NetPlayerAction::kPlainAttack) {
        skills.playMonsterSkillEffect(action.skill, monster.GetID(), action.target, action.cell.packed());
    } else {
        turnAndAct(monster, action);
    }
}

// An idle or running monster must start at once, because the queue is otherwise read only when an
// action completes. During any other action the report waits for that completion.
int netMonsterController::playOrEnqueue(int monsterId, const NetPlayerAction& action) {
    auto* monster = findMonster(monsterId);
    if (!monster) return kNotMine;
    if (isWaitingForOrders(*monster)) {
        play(*monster, action);
    } else {
        enqueue(*monster, action);
    }
    return kConsumed;
}

int netMonsterController::handle_MSG_SC_NET_PLAYER_WALK(const netMessage& message) {
    return playOrEnqueue(message.recog(), parseMove(message, kActionWalk));
}

int netMonsterController::handle_MSG_SC_NET_PLAYER_RUN(const netMessage& message) {
    return playOrEnqueue(message.recog(), parseMove(message, kActionRun));
}

int netMonsterController::handle_MSG_SC_NET_PLAYER_ATTACK(const netMessage& message) {
    auto attack = parseMove(message, kActionAttack);
    const auto* monster = findMonster(message.recog());
    // The direction is the low byte of Param3 and can be as large as 255, while only values below
    // kDirectionCount are directions. One out of range is replaced by the way the monster faces
    // now, so the attack itself is not lost.
    if (monster && attack.direction >= kDirectionCount) {
        base::logInfo(
            base::format("handle_MSG_SC_NET_PLAYER_ATTACK monster dir illegal:%d", attack.direction));
        attack.direction = monster->GetDirection();
    }
    return playOrEnqueue(message.recog(), attack);
}

int netMonsterController::handle_WizzardSkillMsg(const netMessage& message) {
    // The result is dropped on purpose of the return below: the message counts as consumed even
    // when no monster has the id.
    playOrEnqueue(message.recog(), parseSkill(message, kActionSkill));
    return kConsumed;
}

int netMonsterController::handle_MSG_SC_NET_MONSTER_SKILL(const netMessage& message) {
    // Passing kActionAttack, not kActionSkill, is what leads play to the monster's own skill
    // effects.
    return playOrEnqueue(message.recog(), parseSkill(message, kActionAttack));
}

int netMonsterController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message) {
    // A death waits like any other action, so a monster in the middle of an attack finishes that
    // and whatever was queued before it falls.
    return playOrEnqueue(message.recog(), parseMove(message, kActionDie));
}

// A player's bar follows this message too.
int netMonsterController::showHp(int actorId, int hp, int maxHp) {
    auto* actor = actorManager::Inst()->GetActor(actorId);
    if (!actor) return kNotMine;
    actor->SetHPHUD(hp, maxHp);
    CheckIsBiaoCheAndUpdateHp(actorId);
    return kConsumed;
}

int netMonsterController::handle_MSG_SC_MONSTER_HP(const netMessage& message) {
    return showHp(message.recog(), message.param1(), message.param2());
}

int netMonsterController::handle_MSG_SC_MONSTER_HP_AUTO(const netMessage& message) {
    // showHp accepts any actor, so this check keeps the message to monsters. The greatest health
    // is in Param3 here, but in Param2 of the other health message.
    if (!findMonster(message.recog())) return kNotMine;
    return showHp(message.recog(), message.param1(), message.param3());
}

int netMonsterController::handle_MSG_SC_MONSTER_NAME(const netMessage& message) {
    auto* monster = findMonster(message.recog());
    const auto name = message.boundedText(kMaxNameBody, base::TextEnd::FirstZero);
    // Without a usable text the old name stays.
    if (!monster || !name) return kNotMine;
    monster->SetNameHUD(*name, message.param1());
    CheckIsBiaoCheAndUpdateHp(message.recog());
    return kConsumed;
}

int netMonsterController::handle_MSG_SC_MONSTER_OWNER(const netMessage& message) {
    auto* monster = findMonster(message.param1());
    if (!monster) return kNotMine;
    // The ids are swapped against the other messages: Recog is stored as the owner and Param1
    // finds the monster. The owner is set before the selection is refreshed.
    monster->setOwner(message.recog(), base::utf8Prefix(message.text(), kMaxOwnerNameBytes));
    mainItemMgr::Inst()->UpdateRoleSelected();
    return kConsumed;
}
