// The seven actions of a player. A finished one is reported every frame until the controller starts another.
#include "common/audio/game_audio_controller.h"
#include "world/actors/game_actor_action_handler.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/states/game_actor_state.h"

namespace {

// Pixels a second.
constexpr float kWalkSpeed = 245;
// Running has no time limit; distance alone ends the step, so 64 pixels take 0.32 s.
constexpr float kRunSpeed = 200;
// The diagonal is the square root of 64 * 64 + 32 * 32, about 71.55.
constexpr ByStepShape kStepPixels{.diagonal = 71.5f, .vertical = 32, .horizontal = 64};
constexpr float kFootstepSeconds = 0.4f;
constexpr float kStuckSeconds = 0.7f;

// The cast is unchecked, so the states of this table may only be given players.
gameActorPlayer& asPlayer(MovingActor& actor) {
    return static_cast<gameActorPlayer&>(actor);
}

void playSound(gameAudioController::PlayerSound sound) {
    gameAudioController::Inst()->PlayPlayerSound(sound);
}

// Only the main player has anything to wait for: the others' actions come from the server.
bool isReleased(const MovingActor& actor) {
    const auto* handler = actor.GetGameActorActionHandler();
    return actor.isActionConfirmed() || !handler || !handler->awaitsConfirmation();
}

class gameActorStatePlayerIdle : public IdleState {
public:
    // Standing reports itself complete on each frame, which gives the handler its chance to start
    // something new.
    void Tick(float /*dt*/, MovingActor& actor) const override { reportCompleted(actor); }
};

class gameActorStatePlayerWalk : public gameActorState {
public:
    gameActorStatePlayerWalk() : gameActorState(kActionWalk) {}

    bool ChangeState(const gameActorState& /*next*/, const MovingActor& actor) const override {
        return actor.isActionDone();
    }

    void OnEnter(MovingActor& actor) const override {
        if (!moveToNextGrid(actor)) return;
        // A time limit beside the distance: 64 / 245 is about 0.26 s, 71.5 / 245 about 0.29 s. It
        // needs the direction that moveToNextGrid has just set.
        actor.motion().secondsLeft = kStepPixels.of(actor.GetDirection()) / kWalkSpeed;
    }

    void Tick(float dt, MovingActor& actor) const override {
        tickFootsteps(dt);
        // Whichever runs out first ends the step, and arrive puts the node on the target. A node
        // that has farther to go than kStepPixels says is brought there when the time is up.
        if (!actor.isActionDone() && (countDown(actor, dt) || advance(actor, dt * kWalkSpeed))) arrive(actor);
        if (actor.isActionDone()) reportCompleted(actor);
    }

private:
    // All walking players share the timer.
    static void tickFootsteps(float dt) {
        // Below zero, so the first walking frame plays a step at once.
        static float secondsLeft = -1;
        secondsLeft -= dt;
        if (secondsLeft > 0) return;
        playSound(gameAudioController::kWalkStep);
        secondsLeft = kFootstepSeconds;
    }
};

class gameActorStatePlayerRun : public gameActorState {
public:
    gameActorStatePlayerRun() : gameActorState(kActionRun) {}

    bool ChangeState(const gameActorState& /*next*/, const MovingActor& actor) const override {
        return isOver(actor);
    }

    void OnEnter(MovingActor& actor) const override {
        // No sound if the path was used up and the actor went idle instead.
        if (moveToNextGrid(actor) && actor.GetGameActorActionHandler())
            playSound(gameAudioController::kRunStep);
    }

    void Tick(float dt, MovingActor& actor) const override {
        if (!actor.isActionDone() && advance(actor, dt * kRunSpeed)) arrive(actor);
        // An actor that has arrived but still awaits confirmation stands on the target, unreported
        // and unable to leave the state.
        if (isOver(actor)) reportCompleted(actor);
    }

private:
    static bool isOver(const MovingActor& actor) { return actor.isActionDone() && isReleased(actor); }
};

// An action whose animation is shown once, however long the action lasts.
class SwingState : public gameActorState {
public:
    using gameActorState::gameActorState;

    // Otherwise a swing that is cut short would stop the animation of the action after it.
    void OnExit(MovingActor& actor) const override { asPlayer(actor).setStopsAfterOnePass(false); }

protected:
    void beginSwing(MovingActor& actor, float seconds) const {
        beginTimed(actor, seconds);
        asPlayer(actor).setStopsAfterOnePass(true);
        actor.requestRedraw();
    }

    void complete(MovingActor& actor) const {
        actor.markActionDone();
        reportCompleted(actor);
    }
};

// ChangeState isn't overridden, so an attack can be cut short at any moment; OnExit then lifts the
// one-pass rule.
class gameActorStatePlayerAttack : public SwingState {
public:
    gameActorStatePlayerAttack() : SwingState(kActionAttack) {}

    void OnEnter(MovingActor& actor) const override { beginSwing(actor, gameActorPlayer::mAttackDuration); }

    void Tick(float dt, MovingActor& actor) const override {
        if (countDown(actor, dt)) complete(actor);
    }
};

class gameActorStatePlayerSkill : public SwingState {
public:
    gameActorStatePlayerSkill() : SwingState(kActionSkill) {}

    void OnEnter(MovingActor& actor) const override {
        // beginTimed clears only done. The skill also needs confirmed cleared, or isReleased would
        // let it end on an earlier confirmation.
        actor.motion().done = actor.motion().confirmed = false;
        if (isDash(actor)) {
            // A dash neither turns the actor nor starts the timer here; Tick waits for done to be
            // set from outside this state.
            reportBegin(actor, actor.attackDirection(), gameActorPlayer::kDashSkill);
        } else {
            beginSwing(actor, gameActorPlayer::mSkillDuration);
        }
    }

    void Tick(float dt, MovingActor& actor) const override {
        if (!isDash(actor)) {
            // countDown comes first so that time runs on while the confirmation is awaited. In the
            // other order the full duration would only start after it.
            if (countDown(actor, dt) && isReleased(actor)) complete(actor);
        } else if (actor.isActionDone()) {
            // Cleared before complete, so the handler no longer finds a dash on the actor.
            asPlayer(actor).setSkillId(gameActorPlayer::kNoSkill);
            complete(actor);
        }
    }

private:
    // It has no duration of its own: the server's answer ends it.
    static bool isDash(MovingActor& actor) {
        return asPlayer(actor).skillId() == gameActorPlayer::kDashSkill;
    }
};

class gameActorStatePlayerDie : public gameActorState {
public:
    gameActorStatePlayerDie() : gameActorState(kActionDie) {}

    // Sets no timer: the end is reported when the actor leaves the state. Without a handler the
    // actor only turns.
    void OnEnter(MovingActor& actor) const override {
        actor.setDirection(actor.attackDirection());
        if (!actor.GetGameActorActionHandler()) return;
        playSound(asPlayer(actor).variant() == 0 ? gameAudioController::kMaleDeath
                                                 : gameAudioController::kFemaleDeath);
        reportBegin(actor, actor.GetDirection());
    }

    void OnExit(MovingActor& actor) const override { reportCompleted(actor); }
};

class gameActorStatePlayerStuck : public gameActorState {
public:
    gameActorStatePlayerStuck() : gameActorState(kActionStuck) {}

    bool ChangeState(const gameActorState& next, const MovingActor& /*actor*/) const override {
        // A second push during the recoil is refused and doesn't restart the 0.7 s; any other
        // action may cut in.
        return next.GetStateID() != kActionStuck;
    }

    void OnEnter(MovingActor& actor) const override {
        actor.motion().done = false;
        actor.motion().secondsLeft = kStuckSeconds;
    }

    void Tick(float dt, MovingActor& actor) const override {
        if (countDown(actor, dt)) recover(actor);
    }
};

}  // namespace

// Indexed by ActorAction, so the entries must keep its order: kActionDie is 5 and picks the sixth.
const gameActorState& gameActorPlayer::getPlayerActionState(ActorAction action) {
    static const std::array<const gameActorState*, kActionCount> kStates{
        base::singleton<gameActorStatePlayerIdle>(),  base::singleton<gameActorStatePlayerWalk>(),
        base::singleton<gameActorStatePlayerRun>(),   base::singleton<gameActorStatePlayerAttack>(),
        base::singleton<gameActorStatePlayerSkill>(), base::singleton<gameActorStatePlayerDie>(),
        base::singleton<gameActorStatePlayerStuck>()};
    return *kStates[action];
}
