// Holds what the player last chose on the map: a player, an NPC, a monster or a ground cell.
#pragma once

#include <cstdint>

#include "engine/fwd.h"
#include "engine/geometry.h"
#include "world/map/path_find.h"

class gameActor;

class actorPicker {
public:
    enum Kind { kNone = -1, kPlayer = 0, kNpc = 1, kMonster = 2, kGround = 3 };

    struct Pickable {
        // Of a player, an NPC or a monster.
        static Pickable of(const gameActor& actor);

        pathFind::PathPoint cell() const { return {x, y}; }
        // Whether it is of a kind that can be fought.
        bool isTarget() const { return kind == kPlayer || kind == kMonster; }

        Kind kind = kNone;
        uint16_t x = 0;
        uint16_t y = 0;
        int id = 0;  // means nothing for the ground
    };

    static actorPicker* Inst();

    const Pickable& current() const { return current_; }
    void Assign(const Pickable& pick);
    void Clear();
    // Lets a ground pick lapse.
    void Tick(float dt);
    void HandleTouchEndEvent(const engine::Touch& touch);
    void findPickable(engine::Vec2 worldPosition);

private:
    Pickable current_;
    float secondsLeft_ = 0;
};
