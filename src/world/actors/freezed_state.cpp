/*
 * Freezes the actor on entry and, from Tick, ends itself once the actor no longer reports being
 * frozen.
 */
#include "world/actors/freezed_state.h"

#include <utility>

#include "world/actors/moving_actor.h"

void FreezedState::OnEnter(MovingActor& actor) {
    actor.setFrozen(true);
}

void FreezedState::Tick(float /*dt*/, MovingActor& actor) {
    if (!actor.IsFreezed()) OnExit(actor);
}

void FreezedState::UpdateState(MovingActor& actor) {
    actor.setFrozen(true);
    justFrozen_ = true;
}

void FreezedState::OnExit(MovingActor& actor) {
    AdditionState::OnExit(actor);
    actor.setFrozen(false);
}

bool FreezedState::IsAllowAnimUpdate(const MovingActor& actor) {
    // The exchange comes first, so the pass is used up even when the actor is dying.
    return std::exchange(justFrozen_, false) || actor.GetAction() == kActionDie;
}
