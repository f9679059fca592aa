/*
 * Turns the text bodies of activity messages into records. A body is split from the outside in,
 * first into records or fields and then a field into its own list, and each level has a separator
 * of its own. The separators differ between the formats: '*' parts records in parseList but fields
 * in parseTask. Fields are read by position, so a change in the server's order has to be followed
 * here.
 */
#include "activity/center/activity_protocol.h"

#include "common/util/util.h"

using util::splitNetString;

namespace activity {
namespace {

// Shared by parseList and parseProgress, which hand it to splitNetString as the limit.
constexpr size_t kMostRecords = 20;
constexpr size_t kMostLines = 10;
constexpr size_t kMostTaskRewards = 20;
constexpr size_t kMostProgressRewards = 7;
constexpr size_t kDaysOfWeek = 7;

// Each is "type:count".
std::vector<ItemBase> parseRewards(const base::Fields& entries) {
    std::vector<ItemBase> rewards;
    for (const auto entry : entries) {
        // For example "501:3" becomes type 501 and count 3.
        const auto pair = splitNetString(entry, ":");
        rewards.push_back({pair.number(0), pair.number(1)});
    }
    return rewards;
}

}  // namespace

// Fields 2, 3 and 6 mean nothing to the client.
std::vector<ActivityListviewData> parseList(std::string_view text) {
    std::vector<ActivityListviewData> rows;
    for (const auto record : splitNetString(text, "*", kMostRecords)) {
        const auto fields = splitNetString(record, ";");
        rows.push_back({.id = fields.number(0),
                        .tab = fields.number(1),
                        .level = fields.number(4),
                        .name = fields.text(5),
                        .openState = fields.number(7),
                        .stateText = fields.text(8),
                        .totalCount = fields.number(9),
                        .doneCount = fields.number(10),
                        .goAction = fields.number(11)});
    }
    return rows;
}

DescribeBase parseTask(std::string_view text) {
    // A body holds one task, so the first split already yields its fields.
    const auto fields = splitNetString(text, "*");
    return {.id = fields.number(0),
            .timeText = fields.text(1),
            .level = fields.number(2),
            .count = fields.number(3),
            .lines = parseLines(fields[4]),
            .rewards = parseRewards(splitNetString(fields[5], ";", kMostTaskRewards)),
            .availableCount = fields.number(6),
            .consumeCount = fields.number(7),
            .consumeText = fields.text(8)};
}

std::vector<Progressbase> parseProgress(std::string_view text) {
    std::vector<Progressbase> steps;
    for (const auto record : splitNetString(text, "*", kMostRecords)) {
        // For example "20;501:2#502:1;1" is a step that requires 20, gives two rewards and has
        // state 1.
        const auto fields = splitNetString(record, ";");
        steps.push_back({.requiredProgress = fields.number(0),
                         .rewards = parseRewards(splitNetString(fields[1], "#", kMostProgressRewards)),
                         .state = fields.number(2)});
    }
    return steps;
}

std::vector<RankInfo> parseRanking(std::string_view text, size_t mostRows) {
    std::vector<RankInfo> rows;
    for (const auto row : splitNetString(text, "#", mostRows)) {
        const auto fields = splitNetString(row, "/");
        // A missing number becomes -1, which keeps it apart from a received 0: "2/abc" gives rank
        // 2, name abc and score -1.
        const auto number = [&](size_t index) { return index < fields.size() ? fields.number(index) : -1; };
        rows.push_back({.rank = number(0), .name = fields.text(1), .score = number(2)});
    }
    return rows;
}

std::vector<std::string> parseLines(std::string_view text) {
    const auto lines = splitNetString(text, "#", kMostLines);
    // The strings are copies, so the result may outlive the message body.
    return {lines.begin(), lines.end()};
}

// Field 0 means nothing to the client.
ArenaConditions parseArenaConditions(std::string_view text) {
    const auto fields = splitNetString(text, "#");
    std::vector<int> days;
    // For example "1,3,5" gives the days 1, 3 and 5, in the order received.
    for (const auto day : splitNetString(fields[1], ",", kDaysOfWeek)) days.push_back(base::toInt(day));
    return {.days = std::move(days),
            .timeText = fields.text(2),
            .descriptionNumber = fields.number(3),
            .teamSize = fields.number(4),
            .minimumLevel = fields.number(5),
            .count = fields.number(6),
            .availableCount = fields.number(7)};
}

}  // namespace activity
