// What each skill asks of its target before it can be launched, and how it is requested.
#pragma once

#include <optional>

#include "world/map/path_find.h"

namespace skill {

enum LaunchResult {
    kReady = 1,
    kNoTarget = -1,  // also a target on the caster's own cell, and an unknown skill
    kNotAdjacent = -2,
    kOutOfRange = -3,
    kCooling = -5,
    kNoMana = 99,
};

enum class LaunchCondition { CloseCombat, FarShot, NoTarget, OptionalTarget, FarShotByTable };
enum class NetRequirement { LaunchAtOnce, WaitForConfirmation, Dash };

struct LaunchRule {
    int effectId;
    int messageId;
    int range;  // in cells; only a far shot by table heeds it
    LaunchCondition condition;
    NetRequirement requirement;
};

// The state of things when a launch is asked for.
struct Situation {
    pathFind::PathPoint caster;
    int facing = 0;
    bool targetNamed = false;
    std::optional<pathFind::PathPoint> target;  // the cell of the named actor, when it exists
    std::optional<pathFind::PathPoint> ground;
    bool enoughMana = true;
    bool cooling = false;
};

struct Verdict {
    LaunchResult result;
    int direction;
};

// Null for a skill that the client cannot launch.
const LaunchRule* findLaunchRule(int skillId);
Verdict judgeLaunch(int skillId, const Situation& situation);

// The cell that lies `distance` cells away in a direction.
pathFind::PathPoint cellAhead(pathFind::PathPoint from, int direction, int distance);

}  // namespace skill
