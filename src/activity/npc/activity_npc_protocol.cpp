/*
 * Turns the text bodies of the activity NPCs' show data into plain records, and builds the short
 * texts that carry a choice back. Each parser splits its body level by level, with a different
 * separator at each level, and passes the pieces to shared helpers for names and rewards. Fields
 * are found by position alone, and since empty ones vanish, a position holds only while the fields
 * before it are filled. The functions keep no state between calls, so they can run in any order.
 */
#include "activity/npc/activity_npc_protocol.h"

#include <fmt/format.h>

#include "base/text.h"
#include "common/util/util.h"

namespace activity_npc {
namespace {

// The splits stop at these counts, so an eleventh record or reward is dropped, not reported.
constexpr size_t kMostRecords = 10;
constexpr size_t kMostFields = 15;
constexpr size_t kMostRewards = 10;
constexpr size_t kMostHlsyFields = 10;
constexpr size_t kMostStages = 35;
constexpr size_t kMostStageFields = 6;
constexpr size_t kMostDreamLevels = 15;

// "name=count" pairs.
std::vector<RewardData> countedRewards(std::string_view list) {
    std::vector<RewardData> rewards;
    for (const std::string_view pair : util::splitNetString(list, "#", kMostRewards)) {
        const base::Fields parts = util::splitNetString(pair, "=", 2);
        // "Gem=3" gives the name Gem and the count 3. A name without "=" gets the count 0, because
        // a missing field reads as 0.
        rewards.push_back({.name = parts.text(0), .count = parts.number(1)});
    }
    return rewards;
}

// Names alone, one of each.
std::vector<RewardData> namedRewards(std::string_view list, std::string_view separator) {
    std::vector<RewardData> rewards;
    for (const std::string_view name : util::splitNetString(list, separator, kMostRewards))
        rewards.push_back({.name = std::string(name), .count = 1});
    return rewards;
}

// Where each field of a difficulty stands in the record.
struct InstanceOrder {
    // The two tables below fill these members by position, so a member that is added or moved here
    // must be added or moved in both.
    size_t difficulty, bossName, bossLevel, needLevel, animation, scaleX, scaleY, entriesLeft, description,
        rewards, sweepFigure, label;
    bool counted;  // rewards as "name=count#...", else "name/..."
};
constexpr InstanceOrder kFmmjOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, true};
// The needed level stands at 1, ahead of the boss's name and level, and the entries left stand at
// 10, behind the sweep figure, not at 7.
constexpr InstanceOrder kTeamOrder{0, 2, 3, 1, 4, 5, 6, 10, 7, 8, 9, 11, false};

// One loop serves both layouts, because the order table alone says where a value stands. With
// kTeamOrder, a record that starts "2;25;11Wolf1;30" gives difficulty 2, needed level 25, boss
// name Wolf and boss level 30.
std::vector<InstanceShowData> parseInstances(std::string_view body, const InstanceOrder& order) {
    std::vector<InstanceShowData> list;
    for (const std::string_view record : util::splitNetString(body, "$", kMostRecords)) {
        const base::Fields fields = util::splitNetString(record, ";", kMostFields);
        list.push_back({
            .difficulty = fields.number(order.difficulty),
            .bossName = cutName(fields[order.bossName]),
            .bossLevel = fields.number(order.bossLevel),
            .needLevel = fields.number(order.needLevel),
            .animation = fields.number(order.animation),
            .scaleX = fields.number(order.scaleX),
            .scaleY = fields.number(order.scaleY),
            .entriesLeft = fields.number(order.entriesLeft),
            .description = fields.text(order.description),
            .rewards = order.counted ? countedRewards(fields[order.rewards])
                                     : namedRewards(fields[order.rewards], "/"),
            .sweepFigure = fields.number(order.sweepFigure),
            .label = fields.text(order.label),
        });
    }
    return list;
}

}  // namespace

// "11Wolf1x" becomes "Wolf". A field that is empty or holds only "1" characters gives an empty
// name, and one without a closing "1" is kept to its end.
std::string cutName(std::string_view field) {
    const size_t start = field.find_first_not_of('1');
    if (start == std::string_view::npos) return "";
    field.remove_prefix(start);
    return std::string(field.substr(0, field.find('1')));
}

std::vector<ZmgShowData> parseZmg(std::string_view body) {
    std::vector<ZmgShowData> list;
    for (const std::string_view record : util::splitNetString(body, "$", kMostRecords)) {
        const base::Fields fields = util::splitNetString(record, ";", kMostFields);
        // The difficulty stays text here, while parseInstances reads it as a number.
        list.push_back({
            .difficulty = fields.text(0),
            .bossName = cutName(fields[1]),
            .bossLevel = fields.number(2),
            .needLevel = fields.number(3),
            .animation = fields.number(4),
            .scaleX = fields.number(5),
            .scaleY = fields.number(6),
            .costItem = fields.number(7),
            .costCount = fields.number(8),
            .ownedCount = fields.number(9),
            .rewards = countedRewards(fields[10]),
            .label = fields.text(11),
            .description = fields.text(12),
        });
    }
    return list;
}

std::vector<InstanceShowData> parseFmmj(std::string_view body) {
    return parseInstances(body, kFmmjOrder);
}

std::vector<InstanceShowData> parseTeamInstance(std::string_view body) {
    return parseInstances(body, kTeamOrder);
}

HlsyShowData parseHlsy(std::string_view body) {
    const base::Fields fields = util::splitNetString(body, ";", kMostHlsyFields);
    // Position 2 holds the stage list, which is split on its own below.
    // "3;5;1#1Cave1#0#7#2;1;1;0;1;go" gives current stage 3, second figure 5, reset figure 1,
    // reset and skip allowed, challenge not allowed and the label "go"; its one stage is number 1,
    // Cave, with icon 7 and state 2.
    HlsyShowData data{
        .currentStage = fields.number(0),
        .secondFigure = fields.number(1),
        .resetFigure = fields.number(3),
        .resetAllowed = fields.number(4) != 0,
        .challengeAllowed = fields.number(5) != 0,
        .skipAllowed = fields.number(6) != 0,
        .label = fields.text(7),
    };
    for (const std::string_view stage : util::splitNetString(fields[2], "$", kMostStages)) {
        const base::Fields parts = util::splitNetString(stage, "#", kMostStageFields);
        data.stages.push_back({.number = parts.number(0),
                               .name = cutName(parts[1]),
                               .unshown = parts.number(2),
                               .icon = parts.number(3),
                               .state = parts.number(4)});
    }
    return data;
}

// The body has three parts joined by "&": the levels, the cost as "gold:ingots", and the label.
// The cost and the levels both use ":" inside, so the "&" split has to come first.
DreamLandShowData parseDreamLand(std::string_view body) {
    const base::Fields parts = util::splitNetString(body, "&", kMostRecords);
    const base::Fields cost = util::splitNetString(parts[1], ":", kMostFields);
    DreamLandShowData data{.label = parts.text(2), .gold = cost.number(0), .ingots = cost.number(1)};
    for (const std::string_view level : util::splitNetString(parts[0], ";", kMostDreamLevels)) {
        const base::Fields fields = util::splitNetString(level, ":", kMostFields);
        // The state text at 6 stands before the rewards at 7. An empty state would vanish and move
        // the rewards up to 6, whereas a "0" keeps the place and is turned into an empty text
        // here.
        data.levels.push_back({.bossName = fields.text(0),
                               .bossLevel = fields.number(1),
                               .animation = fields.number(2),
                               .scaleX = fields.number(3),
                               .scaleY = fields.number(4),
                               .rewards = namedRewards(fields[7], "|"),
                               .description = fields.text(5),
                               .stateText = fields[6] == "0" ? "" : fields.text(6)});
    }
    return data;
}

// The label "abc" with the value 5 gives "abc,5". The limit counts bytes, not characters.
std::string choice(std::string_view label, int value) {
    return std::string(base::utf8Prefix(fmt::format("{},{}", label, value), kChoiceLimit));
}

// Only the third part, a fixed 1, sets this apart from choice(): "abc" with difficulty 3 gives
// "abc,3,1".
std::string sweepChoice(std::string_view label, int difficulty) {
    return std::string(base::utf8Prefix(fmt::format("{},{},1", label, difficulty), kChoiceLimit));
}

}  // namespace activity_npc
