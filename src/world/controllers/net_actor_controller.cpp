/*
 * Holds the actions the server sends for actors in view until they can be played. enterWorld makes
 * this object an actor's handler, and enqueue accepts actions only for such actors. They are taken
 * out oldest first with takeQueued and played with step or turnAndAct. The queue is shared by the
 * actors and keyed by id.
 */
#include "world/controllers/net_actor_controller.h"

#include "world/actors/actor_manager.h"
#include "world/actors/moving_actor.h"

int NetActorController::handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(const netMessage& message) {
    // Erases every entry of the id, whether or not its actor still exists.
    queued_.erase(message.recog());
    return actorManager::Inst()->GetActor(message.recog()) ? kConsumed : kNotMine;
}

int NetActorController::handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message) {
    auto* actor = dynamic_cast<MovingActor*>(actorManager::Inst()->GetActor(message.recog()));
    if (!actor) return kNotMine;
    actor->SetBuffStatus(message.param1());
    return kConsumed;
}

void NetActorController::enterWorld(MovingActor& actor, pathFind::PathPoint cell, int direction) {
    // Actions left from an earlier stay under the same id would otherwise be played from the new
    // cell.
    dropQueuedActions(actor);
    actor.SetGameActorActionHandler(this);
    actor.placeAt(cell);
    actor.setDirection(direction);
    actor.SetAttackDir(direction);
    actor.updateCover();
}

void NetActorController::enqueue(const gameActor& actor, const NetPlayerAction& action) {
    // Keeps out actors that report elsewhere, such as the bound main player.
    if (actor.GetGameActorActionHandler() != this) return;
    const int id = actor.GetID();
    // The actions of one id stand in the order they came, so the first is the oldest.
    if (queued_.count(id) >= kMostQueued) queued_.erase(queued_.lower_bound(id));
    queued_.emplace(id, action);
}

void NetActorController::dropQueuedActions(const gameActor& actor) {
    queued_.erase(actor.GetID());
}

bool NetActorController::hasQueued(const gameActor& actor) const {
    return queued_.contains(actor.GetID());
}

std::optional<NetActorController::NetPlayerAction> NetActorController::takeQueued(const gameActor& actor) {
    const auto first = queued_.lower_bound(actor.GetID());
    // For an id without entries, lower_bound stops at the next higher id, whose action must not be
    // taken.
    if (first == queued_.end() || first->first != actor.GetID()) return std::nullopt;
    return queued_.extract(first).mapped();
}

void NetActorController::step(MovingActor& actor, const NetPlayerAction& action) {
    actor.SetPathPoints({action.cell});
    actor.SetAction(action.action);
}

void NetActorController::turnAndAct(MovingActor& actor, const NetPlayerAction& action) {
    actor.SetAttackDir(action.direction);
    actor.SetAction(action.action);
}

bool NetActorController::unpick(const gameActor& actor, actorPicker::Kind kind) {
    const auto& pick = actorPicker::Inst()->current();
    // The kind is compared as well as the id, so a pick of another kind stays.
    if (pick.kind != kind || pick.id != actor.GetID()) return false;
    actorPicker::Inst()->Clear();
    return true;
}
