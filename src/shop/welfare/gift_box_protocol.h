// The welfare hub on the wire: message ids, sub-types, and the records inside the answers' texts.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/reward.h"

namespace welfare {

enum MessageId {
    kRequest = 5282,
    kAnswer = 6118,
    kGiftCode = 3082,
    kGiftCodeResult = 6127,
};

// The Recog of kRequest and kAnswer.
enum SubType {
    kFirstWeekInfo = 0,
    kFirstWeekState = 1,
    kFirstWeekTake = 2,
    kTreasureInfo = 3,
    kRebateInfo = 4,
    kActivityOpen = 5,
    kRebateTake = 6,
    kTreasureTake = 7,
    kNumberUpdate = 8,
    kLevelUpInfo = 9,
    kLevelUpTake = 10,
    kCheapBoxInfo = 11,
    kCheapBoxBuy = 12,
    kWeekLoginInfo = 13,
    kWeekLoginState = 14,
    kWeekLoginDraw = 15,
    kTargetInfo = 16,
    kTargetTake = 17,
    kGrowUpFund = 18,
    kDayRechargePage = 19,
    kDayRechargeTake = 20,
    kTurntable = 21,
    kRechargeRank = 22,
};

// Param1 of kNumberUpdate, kGrowUpFund and kTurntable.
enum NumberKind { kRechargeTotal = 1, kTreasureCount = 2 };
enum FundStep { kFundInfo = 1, kFundBuy = 2, kFundTake = 3 };
enum TurntableStep { kTurnInfo = 1, kTurnState = 2, kTurnDraw = 3, kTurnTake = 4, kTurnWinners = 5 };

// The tabs of the hub, which also number the activities and the red dots.
enum Tab {
    kFirstWeekTab,
    kRebateTab,
    kTreasureTab,
    kLevelUpTab,
    kCheapBoxTab,
    kWeekLoginTab,
    kTargetsTab,
    kGrowUpFundTab,
    kDayRechargeTab,
    kTurntableTab,
    kRankingTab,
    kTabCount,
};

enum ActivityState { kNotOpen = 0, kOpen = 1, kEnded = 2 };

using Reward = ::Reward;
using Rewards = std::vector<Reward>;

struct FirstWeekData {
    std::string title;
    Rewards rewards;  // by id
};

// A reward tier; the daily-recharge tiers use it too.
struct TreasureData {
    int need = 0;
    Rewards rewards;
    int state = 0;  // 0 not taken, 1 taken; daily tiers: 0 not earned, 1 can be taken, 2 taken
};

struct CheapBoxData {
    int value = 0;
    int vipLevel = 0;
    int limit = 0;
    int price = 0;  // ingots
    int bought = 0;
    Rewards rewards;  // by name
    std::string name;
};

struct WeekLoginData {
    int state = 0;  // 0 not yet due, 1 can be drawn today, 2 drawn
    Rewards rewards;
};

struct FWeekTargetData {
    int threshold = 0;
    int requirement = 0;  // the second group only
    int ownProgress = 0;  // the second group only
    int points = 0;
    int today = 0;
    int tomorrow = 0;
    int state = 0;  // 1 taken
};

struct FWTargetHeadData {
    int progress = 0;
    std::vector<FWeekTargetData> targets;
};

struct GrowUpItem {
    int number = 0;
    int level = 0;
    Rewards rewards;  // by name
    int claimed = 0;
};

struct GrowUpData {
    int state = 0;  // 1: offered; any other leaves the rest as it was
    int price = 0;
    int total = 0;
    int seconds = 0;
    int bought = 0;
    int condition = 0;
    std::vector<GrowUpItem> items;
};

struct DayRechargeRewardData {
    int days = 0;
    int day = 0;         // from 1
    int firstState = 0;  // 1 can be taken, 2 taken, other not started
    std::string text1, text2;
    std::string rechargeText;
    TreasureData first;
    std::vector<TreasureData> tiers;
};

struct LotteryRecord {
    std::string player;
    std::string item;
    int count = 0;
};

struct RechargeRank {
    int rankFrom = 0;
    int rankTo = 0;
    std::string name;  // places 1 to 3 only
    int amount = 0;
    Rewards rewards;
};

struct ActivityRecord {
    int id = 0;
    int state = 0;
    int seconds = 0;  // to the next change; below 0 when the activity is not counted

    // What a tab counts down: a time below 0 has none left.
    int secondsLeft() const { return std::max(seconds, 0); }
};

// Every text answer: 1 to 4095 bytes, read up to a zero byte.
inline constexpr size_t kLongestAnswer = 4095;

// Entries "key:count" separated by ","; the key is an id or a name. Counts of 0 or less are dropped.
enum class RewardKey { Id, Name };
Rewards parseRewards(std::string_view text, RewardKey key, size_t mostEntries, size_t mostFields);

// "title;id:count,...*..."
std::vector<FirstWeekData> parseFirstWeekDays(std::string_view text);
// "current day*state of day 1*...*state of day 7"
std::vector<int> parseFirstWeekStates(std::string_view text);

// "figure*need;rewards;state*..."; the level-up tiers have no figure and name their rewards.
struct TierList {
    int figure = 0;
    std::vector<TreasureData> tiers;
};
TierList parseTierList(std::string_view text, bool withFigure, RewardKey key);

// "id;state;seconds*..."
std::vector<ActivityRecord> parseActivities(std::string_view text);
// "value;price;vipLevel;limit;rewards;bought;name*..."
std::vector<CheapBoxData> parseCheapBoxes(std::string_view text);

// "name*count,...", up to the first prize without a count.
Rewards parseLoginPool(std::string_view text);
// "day*state|0,name*count,..."
struct LoginState {
    int headDay = 0;  // 1..8
    int headState = 0;
    std::vector<WeekLoginData> days;  // as many as the text gives, at most eight
};
LoginState parseLoginState(std::string_view text);

// "bonus*progress;t:t:t:t:t:t:t;...*..."
struct TargetInfo {
    int bonus = 0;
    std::vector<FWTargetHeadData> heads;
};
TargetInfo parseTargets(std::string_view text);

// "state|price*total*seconds*bought*condition*items"; the rest is read only for the state 1.
void parseGrowUp(std::string_view text, GrowUpData& fund);

// "days*day*first rewards*tiers*text1:text2:state*recharge"
DayRechargeRewardData parseDayRecharge(std::string_view text);

// "number:name:count,...", numbered from 1.
std::map<int, Reward> parseSectors(std::string_view text);
// "state:value"
std::pair<int, int> parseTurntableState(std::string_view text);
// The turntable's prize sectors.
inline constexpr int kWheelSectors = 12;
// The sector that a state's value names, 1 to 12, for the pointer: 0 below the wheel, and one beyond it
// stops the pointer at the wheel's end.
int wheelSector(int value);
// "player,item,count#..."
std::vector<LotteryRecord> parseLotteryRecords(std::string_view text);

// "recharge|place|row;from;to;rewards;name;amount&..."
struct Ranking {
    std::string recharge;
    std::string place;
    std::map<int, RechargeRank> rows;
};
Ranking parseRanking(std::string_view text);

// Two numbers joined by "*": a result and a figure.
std::pair<int, int> parseResultPair(std::string_view text);

}  // namespace welfare
