// A role's place in the world and the actors on its map. Every role has a world of its own.
//
//     Scene scene(player);
//     if (Actor* goblin = scene.find(id)) scene.remove(goblin->id);
#pragma once

#include <map>

#include "standin/modules/world/actor.h"
#include "standin/server/player.h"

namespace standin {

// A cheap view of the role's state that keeps the client informed of every change made through it.
class Scene {
public:
    explicit Scene(Player& player);

    const Map& map() const;
    // The role's own cell, direction, looks and status. Its numbers are in Stats.
    Actor& self() const;
    // The others, by id. An actor stays where it is in memory until it is removed or the map changes.
    std::map<int, Actor>& actors() const;
    Actor* find(int id) const;
    Actor* findAt(Cell cell, ActorKind kind) const;
    // Walkable, and neither a portal nor taken by someone alive.
    bool isFree(Cell cell) const;
    // The free cell nearest to `wanted`; for a drop, one without a drop.
    Cell freeCellNear(Cell wanted, ActorKind kind = ActorKind::Monster) const;

    // Gives the actor an id unless it has one.
    Actor& add(Actor actor);
    void remove(int id);
    // One step, or the nearest way round what is in the way. False when it cannot get on.
    bool stepTowards(Actor& actor, Cell goal);
    // Sends a message about an actor only if the client knows that actor.
    void tell(const Actor& about, const Message& message) const;
    // After a change to a player's cloth, weapon or wings; to its name or guild; to any actor's status; to a
    // monster's health.
    void sendLook(const Actor& actor) const;
    void sendName(const Actor& actor) const;
    void sendStatus(const Actor& actor) const;
    void sendHealth(const Actor& actor) const;

    // Shows and hides actors by their distance from the role.
    void refreshView();
    // For WorldModule, which sends the messages: empties the scene and the record of what the client knows.
    void reset(const Map& map, Cell cell);

private:
    struct State;

    void refresh(const Actor& actor);

    Player& player_;
    State& state_;
};

}  // namespace standin
