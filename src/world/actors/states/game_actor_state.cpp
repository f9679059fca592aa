/*
 * Supplies the pieces from which the monster and player states build their actions, plus the
 * standing state that both kinds share. A step starts in moveToNextGrid, moves with advance and
 * ends in arrive; a timed action starts in beginTimed and runs down in countDown. Progress sits in
 * the actor's Motion, and the handler, where there is one, hears of starts and ends through the
 * two report methods.
 */
#include "world/actors/states/game_actor_state.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_action_handler.h"
#include "world/actors/moving_actor.h"
#include "world/map/scene_manager.h"

bool gameActorState::moveToNextGrid(MovingActor& actor) const {
    auto& motion = actor.motion();
    if (motion.nextPoint <= 0) {
        motion.nextPoint = -1;
        actor.finishAction();
        actor.SetAction(kActionIdle);
        return false;
    }
    // The path is stored backwards. With nextPoint at 3 this reads path[2] and leaves 2; once
    // path[0] is taken, nextPoint is 0 and the next call goes idle.
    const auto cell = motion.path[--motion.nextPoint];
    const auto position = actor.GetNode()->position();
    motion.aim(position, sceneManager::MapPos2WorldPos(cell));

    if (const auto direction = directionTowards(sceneManager::WorldPos2MapPos(position), cell)) {
        actor.setDirection(*direction);
    } else {
        base::logDebug("Direction is invalid!");
    }
    reportBegin(actor, cell.packed());
    // From here on the actor counts as being on the new cell, while its node still has the way to
    // go.
    actor.setCell(cell);
    actor.updateCover();
    motion.done = motion.confirmed = false;
    return true;
}

bool gameActorState::advance(MovingActor& actor, float distance) {
    auto& motion = actor.motion();
    motion.distanceLeft = std::max(motion.distanceLeft - distance, 0.0f);
    // Measured back from the target, so rounding doesn't add up and the last call lands exactly on
    // it.
    actor.GetNode()->setPosition(motion.target - motion.heading * motion.distanceLeft);
    return motion.distanceLeft == 0;
}

void gameActorState::arrive(MovingActor& actor) {
    advance(actor, actor.motion().distanceLeft);
    actor.markActionDone();
}

void gameActorState::beginTimed(MovingActor& actor, float seconds) const {
    actor.setDirection(actor.attackDirection());
    actor.motion().done = false;
    actor.motion().secondsLeft = seconds;
    reportBegin(actor, actor.GetDirection());
}

bool gameActorState::countDown(MovingActor& actor, float dt) {
    auto& secondsLeft = actor.motion().secondsLeft;
    // The clamp makes the test for 0 exact; once the time is up, later calls stay true.
    secondsLeft = std::max(secondsLeft - dt, 0.0f);
    return secondsLeft == 0;
}

void gameActorState::recover(MovingActor& actor) const {
    actor.markActionDone();
    actor.setCell(sceneManager::WorldPos2MapPos(actor.GetNode()->position()));
    reportCompleted(actor);
}

void gameActorState::reportBegin(MovingActor& actor, int first, int second) const {
    if (auto* handler = actor.GetGameActorActionHandler())
        handler->handleActionBegin(&actor, action_, first, second);
}

void gameActorState::reportCompleted(MovingActor& actor) const {
    if (auto* handler = actor.GetGameActorActionHandler()) handler->handleActionCompleted(&actor, action_);
}

bool IdleState::ChangeState(const gameActorState& next, const MovingActor& /*actor*/) const {
    return next.GetStateID() != kActionIdle;
}

void IdleState::OnEnter(MovingActor& actor) const {
    actor.requestRedraw();
}
