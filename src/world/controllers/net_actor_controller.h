// What the controllers of other players and of monsters share: reported actions wait in a queue for each
// actor and are played one after the other.
#pragma once

#include <map>
#include <optional>

#include "common/kit/net_mgr.h"
#include "world/actors/game_actor_action_handler.h"
#include "world/controllers/actor_picker.h"
#include "world/controllers/net_actor_protocol.h"

class MovingActor;

class NetActorController : public NetMgr, protected gameActorActionHandler {
public:
    using NetPlayerAction = net_actor::NetPlayerAction;

    // From the operations that add an actor, beside 1.
    static constexpr int kAlreadyInWorld = -2;
    // Each actor keeps the newest of at most this many actions waiting: an actor that the server reports
    // faster than it can play them would otherwise fall behind without end.
    static constexpr size_t kMostQueued = 50;

    // Call it before the actor is removed.
    int handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(const netMessage& message);
    int handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message);
    void dropQueuedActions() { queued_.clear(); }

protected:
    using NetMgr::NetMgr;

    // Takes charge of a new actor and stands it on its cell.
    void enterWorld(MovingActor& actor, pathFind::PathPoint cell, int direction);
    // Nothing for an actor that another controller drives, as nobody would ever play it. Beyond kMostQueued
    // the oldest action of the actor goes.
    void enqueue(const gameActor& actor, const NetPlayerAction& action);
    void dropQueuedActions(const gameActor& actor);
    bool hasQueued(const gameActor& actor) const;
    std::optional<NetPlayerAction> takeQueued(const gameActor& actor);

    static void step(MovingActor& actor, const NetPlayerAction& action);
    static void turnAndAct(MovingActor& actor, const NetPlayerAction& action);
    // Returns whether the actor was the one picked.
    static bool unpick(const gameActor& actor, actorPicker::Kind kind);

private:
    bool awaitsConfirmation() const override { return false; }

    std::multimap<int, NetPlayerAction> queued_;
};
