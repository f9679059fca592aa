// The behaviour of one action. One object serves all actors of a kind, so it holds nothing of any of them.
#pragma once

#include "world/animation/anim_data.h"

class MovingActor;

class gameActorState {
public:
    explicit gameActorState(ActorAction action) : action_(action) {}
    virtual ~gameActorState() = default;

    ActorAction GetStateID() const { return action_; }
    // Whether the actor may leave this state for `next` now.
    virtual bool ChangeState(const gameActorState& /*next*/, const MovingActor& /*actor*/) const {
        return true;
    }
    virtual void OnEnter(MovingActor& /*actor*/) const {}
    virtual void Tick(float /*dt*/, MovingActor& /*actor*/) const {}
    virtual void OnExit(MovingActor& /*actor*/) const {}

protected:
    // Starts the step to the next point of the path. Without a path the actor goes idle, and this is false.
    bool moveToNextGrid(MovingActor& actor) const;
    // Moves the node towards the step's target and returns whether it is there.
    static bool advance(MovingActor& actor, float distance);
    // Ends the step on its target.
    static void arrive(MovingActor& actor);
    // Turns to the attack direction and starts an action that takes this long.
    void beginTimed(MovingActor& actor, float seconds) const;
    // Takes `dt` off the action's time and returns whether that is up.
    static bool countDown(MovingActor& actor, float dt);
    // Ends a recoil on the cell that the actor was pushed to.
    void recover(MovingActor& actor) const;

    void reportBegin(MovingActor& actor, int first, int second = 0) const;
    void reportCompleted(MovingActor& actor) const;

private:
    ActorAction action_;
};

// Standing, for both kinds.
class IdleState : public gameActorState {
public:
    IdleState() : gameActorState(kActionIdle) {}

    bool ChangeState(const gameActorState& next, const MovingActor& actor) const override;
    void OnEnter(MovingActor& actor) const override;
};

// One value for each way that a step can cross the 64 x 32 grid.
struct ByStepShape {
    constexpr float of(int direction) const {
        if (direction % 2 == 1) return diagonal;
        return direction % 4 == 0 ? vertical : horizontal;
    }

    float diagonal;
    float vertical;
    float horizontal;
};
