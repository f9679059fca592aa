// How far an actor has come with its current action. The states are shared, so this lives in the actor.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "world/map/path_find.h"

struct Motion {
    void aim(engine::Vec2 from, engine::Vec2 to) {
        target = to;
        heading = (to - from).normalized();
        distanceLeft = (to - from).length();
    }

    // Walked from the end: the next step goes to path[nextPoint - 1].
    std::vector<pathFind::PathPoint> path;
    int nextPoint = -1;

    engine::Vec2 target;
    engine::Vec2 heading;
    float distanceLeft = 0;
    float secondsLeft = 0;

    bool done = true;
    bool confirmed = true;
};
