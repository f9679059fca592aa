// The seven actions of a monster. A finished one is reported once; standing and running are never finished.
#include "common/audio/game_audio_controller.h"
#include "common/util/packed_code.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/states/game_actor_state.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/map/scene_manager.h"

namespace {

// Of the time that a horizontal step takes.
constexpr ByStepShape kStepShare{.diagonal = 1.12f, .vertical = 0.5f, .horizontal = 1};
constexpr float kActionSeconds = 0.75f;
constexpr int32_t kNoSoundCode = -1;

using gameActorStateMonsterIdle = IdleState;

// An action that has to run its course and be taken by the controller before another may start.
class UnbreakableState : public gameActorState {
public:
    using gameActorState::gameActorState;

    // moveToNextGrid clears both flags. The states here set only done, so the confirmation has to
    // come from outside them.
    bool ChangeState(const gameActorState& /*next*/, const MovingActor& actor) const override {
        return actor.isActionDone() && actor.isActionConfirmed();
    }
};

class gameActorStateMonsterWalk : public UnbreakableState {
public:
    gameActorStateMonsterWalk() : UnbreakableState(kActionWalk) {}

    void OnEnter(MovingActor& actor) const override {
        if (!moveToNextGrid(actor)) return;
        // Read after moveToNextGrid, which turns the actor. With stepSeconds at 0.8, a horizontal
        // step gets 0.8 s, a vertical one 0.4 s and a diagonal one 0.896 s.
        actor.motion().secondsLeft = stepSeconds(actor) * kStepShare.of(actor.GetDirection());
    }

    // The timer alone ends a step: what advance returns is ignored, and arrive covers the distance
    // that is left. reportCompleted may let the handler start another action at once, so action
    // and flag are checked again before the node moves.
    void Tick(float dt, MovingActor& actor) const override {
        if (actor.isActionDone()) return;
        if (countDown(actor, dt)) {
            arrive(actor);
            reportCompleted(actor);
        }
        // This may be the next step already.
        if (actor.GetAction() == kActionWalk && !actor.isActionDone() && stepSeconds(actor) > 0) {
            // At 0.8 s a step this is 80 pixels a second, which takes a vertical step of 32 pixels
            // through its 0.4 s.
            advance(actor, dt * sceneManager::kCellWidth / stepSeconds(actor));
        }
    }

private:
    // The cast is unchecked, so these states may only be given monsters.
    static float stepSeconds(const MovingActor& actor) {
        return static_cast<const gameActorMonster&>(actor).stepMilliseconds() / 1000;
    }
};

// Monsters have no running frames: one that is told to run waits for its next action.
class gameActorStateMonsterRun : public gameActorState {
public:
    gameActorStateMonsterRun() : gameActorState(kActionRun) {}
};

// The action is a template argument so that attack and skill are separate types, each with its own
// singleton.
template <ActorAction Action>
class TimedState : public UnbreakableState {
public:
    TimedState() : UnbreakableState(Action) {}

    void OnEnter(MovingActor& actor) const override { beginTimed(actor, kActionSeconds); }

    void Tick(float dt, MovingActor& actor) const override {
        // Without the first test, countDown would be true again on later frames and the end would
        // be reported repeatedly.
        if (actor.isActionDone() || !countDown(actor, dt)) return;
        actor.markActionDone();
        reportCompleted(actor);
    }
};

using gameActorStateMonsterAttack = TimedState<kActionAttack>;
using gameActorStateMonsterSkill = TimedState<kActionSkill>;

class gameActorStateMonsterDie : public TimedState<kActionDie> {
public:
    void OnEnter(MovingActor& actor) const override {
        TimedState::OnEnter(actor);
        const auto& code = actor.GetAnimation()->animData().soundCode;
        if (!code.empty() && packCode(code) != kNoSoundCode) {
            gameAudioController::Inst()->PlaySkillSound(packCode(code));
        }
    }
};

// Has no timer: the first Tick ends the recoil where the node is.
class gameActorStateMonsterStuck : public gameActorState {
public:
    gameActorStateMonsterStuck() : gameActorState(kActionStuck) {}

    void OnEnter(MovingActor& actor) const override { actor.motion().done = false; }
    void Tick(float /*dt*/, MovingActor& actor) const override { recover(actor); }
};

}  // namespace

// The entries stand in the order of ActorAction, which is the index: kActionStuck is 6 and picks
// the seventh. The value isn't checked.
const gameActorState& gameActorMonster::getMonsterActionState(ActorAction action) {
    static const std::array<const gameActorState*, kActionCount> kStates{
        base::singleton<gameActorStateMonsterIdle>(),  base::singleton<gameActorStateMonsterWalk>(),
        base::singleton<gameActorStateMonsterRun>(),   base::singleton<gameActorStateMonsterAttack>(),
        base::singleton<gameActorStateMonsterSkill>(), base::singleton<gameActorStateMonsterDie>(),
        base::singleton<gameActorStateMonsterStuck>()};
    return *kStates[action];
}
