// The messages of the activity center and the tracked activities, and the records in their texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A row of the activity center. Id 0 is the row of the day's progress.
struct ActivityListviewData {
    int id = 0;
    int tab = 0;
    int level = 0;
    std::string name;
    int openState = 0;  // above 0 while it is open
    std::string stateText;
    int totalCount = 0;  // of the progress row: its target
    int doneCount = 0;
    int goAction = 0;  // 0 leads the player there; 1 keeps the window open
};

struct ItemBase {
    bool operator==(const ItemBase&) const = default;

    int typeId = 0;
    int count = 0;
};

// What an activity's task panel shows.
struct DescribeBase {
    int id = 0;
    std::string timeText;
    int level = 0;
    int count = 0;
    std::vector<std::string> lines;
    std::vector<ItemBase> rewards;
    int availableCount = 0;
    int consumeCount = 0;
    std::string consumeText;  // "-1" stands for the count
};

struct Progressbase {
    int requiredProgress = 0;
    std::vector<ItemBase> rewards;
    int state = 0;  // taken from 1 on
};

namespace activity {

// Requests and answers share the id.
inline constexpr int kData = 5187;
inline constexpr int kArenaConditions = 6116;

// `Recog` of kData. The list of a tab is asked for, and comes, under the tab's number.
enum Subject {
    kDailyList = 0,
    kTimedList = 1,
    kTower = 1,
    kCampBattle = 4,
    kTask = 20,
    kBrawl = 50,
    kEscort = 51,
    kBrawlStanding = 100,
    kBrawlRanking = 101,
    kCampStanding = 102,
    kCampRanking = 103,
};

// `Param1` of the requests.
inline constexpr int kGiveUp = 1;  // the brawl or the camp battle
inline constexpr int kTowerGiveUp = 2;
inline constexpr int kTowerGoOn = 3;
inline constexpr int kEscortGoOn = 2;
inline constexpr int kEscortGiveUp = 3;

struct RankInfo {
    int rank = -1;
    std::string name;
    int score = -1;
};

// What a team needs to sign up for the arena.
struct ArenaConditions {
    std::vector<int> days;
    std::string timeText;
    int descriptionNumber = 0;
    int teamSize = 0;
    int minimumLevel = 0;
    int count = 0;
    int availableCount = 0;
};

// A body holds a text of 1 to 1023 bytes, read up to a zero byte. In each parser, a missing field reads as 0
// or as empty.
inline constexpr size_t kLongestBody = 1023;

std::vector<ActivityListviewData> parseList(std::string_view text);
DescribeBase parseTask(std::string_view text);
std::vector<Progressbase> parseProgress(std::string_view text);
std::vector<RankInfo> parseRanking(std::string_view text, size_t mostRows);
std::vector<std::string> parseLines(std::string_view text);
ArenaConditions parseArenaConditions(std::string_view text);

}  // namespace activity
