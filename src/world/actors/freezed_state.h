// The freeze: a grey figure that stands still and takes no input until its status bit is cleared.
#pragma once

#include "world/actors/addition_state.h"

class FreezedState : public AdditionState {
public:
    using AdditionState::AdditionState;

    Type GetType() const override { return kFreeze; }
    void OnEnter(MovingActor& actor) override;
    void Tick(float dt, MovingActor& actor) override;
    void UpdateState(MovingActor& actor) override;
    void OnExit(MovingActor& actor) override;
    bool IsAllowInput() const override { return false; }
    bool IsAllowAnimUpdate(const MovingActor& actor) override;

private:
    bool justFrozen_ = false;  // lets one update through, so that new clothes get a picture
};
