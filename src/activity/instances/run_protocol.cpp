/*
 * Splits the text bodies of the run events into plain structs, without keeping any state.
 * Separators differ by body, and a nested list uses other ones than the body around it, so it can
 * be cut out first and split afterwards. Fields read as remaining seconds are raised to 0 when
 * negative before a caller sees them.
 */
#include "activity/instances/run_protocol.h"

#include <algorithm>

#include "activity/npc/activity_npc_protocol.h"
#include "base/saturate.h"
#include "common/util/util.h"

namespace {

constexpr size_t kMaxGoalFields = 10;
constexpr size_t kResultParts = 3;
constexpr size_t kRewardFields = 20;
constexpr size_t kNumberFields = 5;
constexpr size_t kDreamLandFields = 10;
constexpr size_t kPanelFields = 10;
constexpr size_t kRewardEntries = 10;
constexpr size_t kStageResultFields = 10;

int secondsOf(int seconds) {
    return std::max(seconds, 0);
}

}  // namespace

namespace instances {

RunGoal parseRunGoal(GoalShape shape, std::string_view body) {
    const auto fields = util::splitNetString(body, "#", kMaxGoalFields);
    switch (shape) {
        case GoalShape::kGoalCountRequiredSeconds:
            return {fields.number(0), fields.number(1), fields.number(2), secondsOf(fields.number(3))};
        case GoalShape::kGoalCountSeconds:
            // Counted from 1 in the body, from 0 here: 1 becomes 0. The subtraction is done in 64
            // bits because the smallest int minus 1 would overflow; saturated() brings it back
            // into int.
            return {.goal = base::saturated(int64_t{fields.number(0)} - 1),
                    .count = fields.number(1),
                    .seconds = secondsOf(fields.number(2))};
        case GoalShape::kGoalSeconds:
            return {.goal = fields.number(0), .seconds = secondsOf(fields.number(1))};
    }
    // Reached only with a value outside the cases above.
    return {};
}

RunResult parseRunResult(std::string_view body) {
    const auto parts = util::splitNetString(body, "|", kResultParts);
    RunResult result;
    const auto fields = util::splitNetString(parts[0], "#", kRewardFields);
    // Names and counts alternate in one flat list, hence the step of two: Gem#2#Ore#5 gives Gem 2
    // and Ore 5.
    for (size_t index = 0; index < fields.size(); index += 2)
        result.rewards.push_back({.name = fields.text(index), .count = fields.number(index + 1)});
    const auto numbers = util::splitNetString(parts[1], ",", kNumberFields);
    // The first number is not read: 4,7,9 gives second 7 and third 9.
    result.second = numbers.number(1);
    result.third = numbers.number(2);
    return result;
}

}  // namespace instances

namespace dream_land {

LeftInfo parseLeftInfo(std::string_view body) {
    const auto fields = util::splitNetString(body, ":", kDreamLandFields);
    return {.map = fields.text(0), .kills = fields.number(1), .total = fields.number(2)};
}

ResultInfo parseResult(std::string_view body) {
    const auto fields = util::splitNetString(body, ":", kDreamLandFields);
    return {.first = fields.number(0), .seconds = secondsOf(fields.number(1)), .third = fields.number(2)};
}

}  // namespace dream_land

namespace hlsy {

LeftInfo parseLeftInfo(std::string_view body) {
    const auto fields = util::splitNetString(body, ";", kPanelFields);
    return {.stage = fields.number(0),
            .bossName = activity_npc::cutName(fields[1]),
            .bossLevel = fields.number(2),
            .seconds = secondsOf(fields.number(3))};
}

// Gem=2;Ore=5 gives two rewards in that order; a repeated name stays a separate entry.
std::vector<Reward> parseRewards(std::string_view list) {
    std::vector<Reward> rewards;
    for (std::string_view entry : util::splitNetString(list, ";", kRewardEntries)) {
        const auto pair = util::splitNetString(entry, "=");
        rewards.push_back({.name = pair.text(0), .count = pair.number(1)});
    }
    return rewards;
}

// Gem=2;Ore=5#3#10 is first cut at #, so the list stays whole for parseRewards(), leaving VIP 3
// and 10 seconds.
StageResult parseStageResult(std::string_view body) {
    const auto fields = util::splitNetString(body, "#", kStageResultFields);
    return {.rewards = parseRewards(fields[0]),
            .requiredVip = fields.number(1),
            .continueSeconds = secondsOf(fields.number(2))};
}

}  // namespace hlsy
