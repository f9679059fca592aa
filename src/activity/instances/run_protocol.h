// The bodies of the instanced runs, the dream land and the staged challenge, read into records that the
// panels and result windows show as they are: seconds are never below 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/kit/reward.h"

namespace instances {

// How a run's goal body is laid out.
enum class GoalShape {
    kGoalCountRequiredSeconds,  // "goal#count#required#seconds"
    kGoalCountSeconds,          // "goal#count#seconds", the goal counted from 1
    kGoalSeconds,               // "goal#seconds"
};

// A goal as the panel is given it. A field the body lacks reads as 0, and seconds below 0 as 0.
struct RunGoal {
    int goal = 0;
    int count = 0;
    int required = 0;
    int seconds = 0;
    bool operator==(const RunGoal&) const = default;
};

RunGoal parseRunGoal(GoalShape shape, std::string_view body);

// A result body: "name#count#name#count...|numbers,by,comma|...". A name without a count counts 0.
struct RunResult {
    std::vector<Reward> rewards;
    int second = 0;
    int third = 0;
};

RunResult parseRunResult(std::string_view body);

}  // namespace instances

namespace dream_land {

// "map:kills:total"; a missing field reads as 0 or empty.
struct LeftInfo {
    std::string map;
    int kills = 0;
    int total = 0;
};
// "first:seconds:third"; seconds below 0 read as 0.
struct ResultInfo {
    int first = 0;
    int seconds = 0;
    int third = 0;
};

LeftInfo parseLeftInfo(std::string_view body);
ResultInfo parseResult(std::string_view body);

}  // namespace dream_land

namespace hlsy {

// "stage;boss;level;seconds"; the boss's name is cut at the digit one as the stage names are. A time below
// zero has run out.
struct LeftInfo {
    int stage = 0;
    std::string bossName;
    int bossLevel = 0;
    int seconds = 0;
};

LeftInfo parseLeftInfo(std::string_view body);

// At most ten "name=count" entries at ";", each an item by name; a name without a count counts 0.
std::vector<Reward> parseRewards(std::string_view list);

// After a stage with a next one: "rewards#vip#seconds", the VIP level that the paid way on needs and the
// seconds left to take it; a time below zero has run out.
struct StageResult {
    std::vector<Reward> rewards;
    int requiredVip = 0;
    int continueSeconds = 0;
};

StageResult parseStageResult(std::string_view body);

}  // namespace hlsy
