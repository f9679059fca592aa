/*
 * Answers the welfare hub's questions out of one Welfare state per role. A kAsk message carries a
 * sub-type in recog; ask looks it up in kAnswers, and the function found there reads or changes
 * the state and sends a kAnswer with the same sub-type. Claims of items go through give, and the
 * state is marked as taken after give has succeeded. Recharge figures are the VIP module's running
 * total less the baseline that onFirstEnter stores, so that must run before questions are
 * answered. onEnter then starts the ranking's clock and clears some of the sample progress for a
 * new role.
 */
#include "standin/modules/shop/welfare_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "standin/modules/items/inventory.h"
#include "standin/modules/shop/vip_module.h"
#include "standin/modules/world/stats.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// The hub's questions and answers share kAsk and kAnswer and are told apart by SubType; gift codes
// have a pair of their own. kPush and kScript carry news that answers no question.
enum MessageId {
    kAsk = 5282,
    kAnswer = 6118,
    kGiftCode = 3082,
    kGiftCodeResult = 6127,
    kPush = 953,
    kScript = 942
};
// Travels in recog of both question and answer, so the numbers are part of the protocol and can't
// be reordered. A claim is answered under its own sub-type, as when drawLogin sends the login
// state as kLoginDraw.
enum SubType {
    kFirstWeekInfo = 0,
    kFirstWeekState = 1,
    kFirstWeekTake = 2,
    kTreasureInfo = 3,
    kRebateInfo = 4,
    kOpenStates = 5,
    kRebateTake = 6,
    kTreasureTake = 7,
    kNumber = 8,
    kLevelInfo = 9,
    kLevelTake = 10,
    kBoxInfo = 11,
    kBoxBuy = 12,
    kLoginInfo = 13,
    kLoginState = 14,
    kLoginDraw = 15,
    kTargetInfo = 16,
    kTargetTake = 17,
    kFund = 18,
    kDailyPage = 19,
    kDailyTake = 20,
    kWheel = 21,
    kRanking = 22,
};
// Goes in recog of a kPush message and tells which feature the body is about.
enum PushKind { kDayRechargePush = 3, kWheelPush = 4 };
// Recog of the kScript message that follows the console's target command; group, target and value
// go in its three params.
constexpr int kTargetChange = 1200;
// With nothing credited since, rebateTotal is this 300: the first tier is already taken, the
// second (300) can be claimed at once and the third (500) needs 200 more.
constexpr int kRebateStart = 300;  // the total the sample role has recharged before it plays
// Caps wheelSpun. Draws earned beyond it stay in wheelDraws but can't be spun.
constexpr int kWheelSpins = 5;
constexpr int kIngotsForASpin = 100;
// In seconds of realm time since enteredAt.
constexpr double kRankingOpensAfter = 60;
constexpr const char* kGiftCodeKnown = "WELCOME2026";

// An item type from the inventory's table and how many of it; a list of these is what give hands
// out.
struct Reward {
    int type;
    int count;
};

// The figure to reach and what it brings. What need is measured in depends on the table: ingots, a
// treasure count or a level.
struct Tier {
    int need;
    std::vector<Reward> rewards;
};

// Price is in ingots, vipLevel is the lowest VIP level that may buy and limit counts purchases by
// one role; buyBox checks all three. Value is passed on to the client and plays no part in a
// purchase.
struct Box {
    int value, price, vipLevel, limit;
    std::vector<Reward> rewards;
    const char* name;
};

// A target is measured by threshold or by requirement, depending on its group, and the other one
// is 0 in the table. Half of points goes to the bonus when the target is taken; today and tomorrow
// are passed to the client unchanged.
struct Target {
    int threshold, requirement, points, today, tomorrow;
};

// A role's state.
struct Welfare {
    // Realm time of the first entry; negative until then, which is how onEnter tells a first entry
    // from a later one.
    double enteredAt = -1;
    // Told to the client; what can be taken is decided by firstWeek, not by this day.
    int firstWeekDay = 3;
    // By day, from index 0: 2 taken, 1 ready, 0 not yet. Here the gifts of days 1 and 2 are taken
    // and that of day 3 waits.
    std::array<int, 7> firstWeek{2, 2, 1, 0, 0, 0, 0};
    int recharged = 0;  // what the VIP module counted when the role first came
    // Reaches the treasure tiers of 10 and 30 but not that of 50.
    int treasureCount = 30;
    // Tier positions from 0, while requests count from 1. A set written {0} holds the first tier
    // and isn't empty; levelTaken does start empty.
    std::set<int> rebateTaken{0}, treasureTaken{0}, levelTaken;
    // Parallel to kBoxes. The first box has a limit of 1, so the sample role can't buy it again.
    std::array<int, 3> boxesBought{1, 0, 0};
    std::array<int, 8> loginDays{};  // 0 none, else the pool's prize + 1
    // Counted from 1, so today's slot in loginDays is loginToday - 1.
    int loginToday = 3;
    // One figure per group of kTargets, in the same order. The second one goes to the client as
    // well, but that group is decided by ownProgress.
    std::array<int, 5> groupProgress{12, 0, 2, 6, 300};
    // Progress of the second group's targets, by position; it needs at least as many entries as
    // that group has targets.
    std::array<int, 3> ownProgress{6, 3, 0};
    // Group and target, both from 0. The bonus of 5 that follows is half of this first target's 10
    // points.
    std::set<std::pair<int, int>> targetsTaken{{0, 0}};
    int bonus = 5;
    bool fundBought = false;
    std::set<int> fundTaken;
    // By day - 1. A 2 means that the day's first-recharge gift is taken; otherwise dailyFirstState
    // works out whether it is ready.
    std::array<int, 3> dailyFirst{2, 0, 0};
    // The day counts from 1 but the tier from 0: {1, 0} is the first tier of day 1.
    std::set<std::pair<int, int>> dailyTaken{{1, 0}};
    // Draws earned and not yet used; wheelSpun counts the used ones against kWheelSpins.
    int wheelDraws = 1;
    int wheelSpun = 0;
    int wheelPrize = 0;  // the sector that waits to be taken, from 1
    // How much of the recharge has already been turned into draws. wheelState moves it in steps of
    // 100, so the remainder still counts toward the next draw.
    int wheelRecharged = 0;
    // Name, prize and count, newest first, in the form that step 5 of the wheel sends.
    std::vector<std::string> winners{"Brom,Whetstone,2", "Cara,Royal Elixir,1", "Dirk,Purse of Gold,1"};
    bool codeUsed = false;
    // The fixed seed starts each role on the same row of rolls. The login draw and the wheel share
    // it, so a roll for one shifts what the other brings next.
    std::mt19937 dice{2026};
};

// Indexed by day - 1 and in step with kFirstWeekTitles and Welfare::firstWeek; describeFirstWeek
// and takeFirstWeek count on seven entries.
const std::vector<std::vector<Reward>> kFirstWeekGifts{{{kHealingPotion, 5}, {kTownScroll, 2}},
                                                       {{kWhetstone, 3}},
                                                       {{kRoyalElixir, 2}, {kWhetstone, 2}},
                                                       {{kPurseOfGold, 1}},
                                                       {{kEvolutionStone, 1}},
                                                       {{kExperiencePearl, 2}},
                                                       {{kHerosGift, 1}, {kPurseOfGold, 2}}};
const char* kFirstWeekTitles[] = {"Welcome", "Arms", "Elixirs", "Fortune", "Power", "Wisdom", "Heroes"};

const std::vector<Tier> kRebateTiers{{100, {{kHealingPotion, 10}}},
                                     {300, {{kWhetstone, 5}, {kRoyalElixir, 2}}},
                                     {500, {{kEvolutionStone, 2}, {kPurseOfGold, 1}}}};
// Measured against treasureCount, not against ingots.
const std::vector<Tier> kTreasureTiers{
    {10, {{kWhetstone, 2}}}, {30, {{kRoyalElixir, 3}}}, {50, {{kEvolutionStone, 1}, {kPurseOfGold, 2}}}};
// The client puts a box's limits right after its name, so the name brings the space between them.
const Box kBoxes[] = {{60, 6, 0, 1, {{kWhetstone, 5}, {kHealingPotion, 5}}, "Starter Box "},
                      {300, 68, 3, 2, {{kEvolutionStone, 2}, {kPurseOfGold, 2}}, "Hero Box "},
                      {120, 30, 0, 3, {{kRoyalElixir, 3}, {kTownScroll, 5}}, "Traveller Box "}};
// loginDays stores positions in this pool plus 1, so reordering it changes what days already drawn
// show.
const Reward kLoginPool[] = {{kHealingPotion, 5},  {kManaPotion, 5},      {kWhetstone, 2},
                             {kRoyalElixir, 1},    {kTownScroll, 3},      {kPurseOfGold, 1},
                             {kEvolutionStone, 1}, {kExperiencePearl, 1}, {kGreatHealingPotion, 3},
                             {kSwiftFeather, 2}};
// Group 1 counts each target's own progress; the others count one figure of the group.
const std::vector<std::vector<Target>> kTargets{
    {{10, 0, 10, 120, 80}, {20, 0, 20, 60, 40}, {30, 0, 30, 20, 10}},
    {{0, 5, 10, 90, 70}, {0, 8, 20, 30, 20}},
    {{2, 0, 10, 200, 150}, {4, 0, 20, 80, 60}},
    {{5, 0, 10, 150, 90}, {10, 0, 30, 40, 20}},
    {{500, 0, 20, 50, 30}, {2000, 0, 40, 10, 5}}};
constexpr int kFundPrice = 500;
// A figure for the fund's page; the rewards handed out come from kFundLevels.
constexpr int kFundReturns = 5000;
// Three days, 259200 seconds, sent as it stands.
constexpr int kFundSeconds = 3 * 86400;
constexpr int kFundVipLevel = 1;
// The role level to reach and the rewards for it. fundTaken holds positions in this list, from 0.
const std::vector<std::pair<int, std::vector<Reward>>> kFundLevels{
    {30, {{kWhetstone, 5}, {kRoyalElixir, 2}, {kHealingPotion, 5}, {kTownScroll, 2}}},
    {50, {{kEvolutionStone, 1}, {kWhetstone, 8}, {kRoyalElixir, 3}, {kPurseOfGold, 1}}},
    {70, {{kEvolutionStone, 2}, {kPurseOfGold, 2}, {kHerosGift, 1}, {kExperiencePearl, 2}}}};
// Also the length of dailyFirst, and the upper end of the range that the client's day numbers are
// clamped to.
constexpr int kDailyDays = 3;
// The calendar stands still on day 2, so whatever is credited after the first entry counts as
// today's.
constexpr int kDailyToday = 2;
const std::vector<Tier> kDailyTiers{{100, {{kWhetstone, 3}}}, {300, {{kRoyalElixir, 2}, {kPurseOfGold, 1}}}};
const Reward kDailyFirst[] = {{kHealingPotion, 10}, {kTownScroll, 2}};
// A prize number is the position plus 1. The loop and the dice in wheel use 12 as well and must
// change with the table.
const Reward kSectors[12] = {{kHealingPotion, 5},   {kWhetstone, 2},   {kRoyalElixir, 1},
                             {kTownScroll, 3},      {kPurseOfGold, 1}, {kManaPotion, 5},
                             {kEvolutionStone, 1},  {kWhetstone, 5},   {kExperiencePearl, 1},
                             {kGreatManaPotion, 3}, {kHerosGift, 1},   {kSwiftFeather, 2}};

// Recog repeats the sub-type, and the params mostly repeat the question's, so the client can match
// an answer to the day, tier or step it asked about.
void answer(Player& player, int subType, std::string body, int param1 = 0, int param2 = 0) {
    player.send(
        {.id = kAnswer, .recog = subType, .param1 = param1, .param2 = param2, .body = std::move(body)});
}

// A type that the inventory's table doesn't know gives an empty name, so the text keeps its
// separators and the fields after it stay in place.
std::string nameOf(Player& player, int type) {
    const ItemType* found = Inventory(player).types().find(type);
    return found ? found->name : "";
}

// Makes type:count pairs joined by commas, for the first-week, treasure and rebate answers.
std::string byId(const std::vector<Reward>& rewards) {
    std::vector<std::string> entries;
    for (const Reward& r : rewards) entries.push_back(fmt::format("{}:{}", r.type, r.count));
    return fmt::to_string(fmt::join(entries, ","));
}

// Same layout as byId with the item's name in front. Functions that need name*count or name=count
// build it themselves.
std::string byName(Player& player, const std::vector<Reward>& rewards, const char* joint = ":") {
    std::vector<std::string> entries;
    for (const Reward& r : rewards)
        entries.push_back(fmt::format("{}{}{}", nameOf(player, r.type), joint, r.count));
    return fmt::to_string(fmt::join(entries, ","));
}

// Asks for as many free slots as there are rewards before the first is handed out, so a refusal
// leaves the inventory untouched: two rewards with one free slot give neither. Callers put it last
// in their conditions, since a true result means that the items have already been given.
bool give(Player& player, const std::vector<Reward>& rewards) {
    Inventory inventory(player);
    if (inventory.freeSlots() < std::ssize(rewards)) return false;
    for (const Reward& r : rewards) inventory.give(r.type, r.count);
    return true;
}

// With a baseline of 500 and a total of 650 now, this gives 300 + 150 = 450.
int rebateTotal(Player& player) {
    return kRebateStart + player.state<Recharges>().ingots - player.state<Welfare>().recharged;
}

// Despite the name, counts ingots credited since the first entry, not ingots paid for things: a
// baseline of 500 and a total of 650 give 150. Daily rewards and the wheel go by it.
int spentToday(Player& player) {
    return player.state<Recharges>().ingots - player.state<Welfare>().recharged;
}

int level(Player& player) {
    return player.role().level;
}

// Ten levels below the role's, five below, five and ten above.
std::vector<Tier> levelTiers(Player& player) {
    // Integer division rounds down to a multiple of five: level 37 gives 35 and tiers at 25, 30,
    // 40 and 45. The floor of 15 keeps the lowest need at 5: level 12 gives 5, 10, 20 and 25.
    const int base = std::max(level(player) / 5 * 5, 15);
    return {{base - 10, {{kHealingPotion, 5}}},
            {base - 5, {{kWhetstone, 3}}},
            {base + 5, {{kRoyalElixir, 2}}},
            {base + 10, {{kEvolutionStone, 1}}}};
}

// Writes need;rewards;taken for each tier, joined by *, with taken as 1 or 0. The caller chooses
// how rewards are written: byId fits as it is, while byName needs a lambda that brings the player.
// Taken is looked up by position from 0, as takeTier stores it.
std::string tierList(const std::vector<Tier>& tiers, const std::set<int>& taken,
                     const std::function<std::string(const std::vector<Reward>&)>& rewards) {
    std::vector<std::string> entries;
    for (int i = 0; i < std::ssize(tiers); ++i)
        entries.push_back(
            fmt::format("{};{};{:d}", tiers[i].need, rewards(tiers[i].rewards), taken.contains(i)));
    return fmt::to_string(fmt::join(entries, "*"));
}

// The sample role's body is 3*2*2*1*0*0*0*0: the day, then the seven states.
void sendFirstWeek(Player& player) {
    const Welfare& w = player.state<Welfare>();
    answer(player, kFirstWeekState, fmt::format("{}*{}", w.firstWeekDay, fmt::join(w.firstWeek, "*")));
}

// The count comes first, then the tiers; the sample role gets 30, with the first tier marked 1 and
// the other two 0.
void sendTreasure(Player& player) {
    const Welfare& w = player.state<Welfare>();
    answer(player, kTreasureInfo,
           fmt::format("{}*{}", w.treasureCount, tierList(kTreasureTiers, w.treasureTaken, byId)));
}

void sendRebate(Player& player) {
    answer(player, kRebateInfo,
           fmt::format("{}*{}", rebateTotal(player),
                       tierList(kRebateTiers, player.state<Welfare>().rebateTaken, byId)));
}

void sendLevelTiers(Player& player) {
    answer(player, kLevelInfo,
           tierList(levelTiers(player), player.state<Welfare>().levelTaken,
                    [&](const auto& rewards) { return byName(player, rewards); }));
}

// Targets last over a day; the ranking opens a minute after the role came into the world.
void sendOpenStates(Player& player, double now) {
    // Counts from the first entry, so coming back later doesn't close the ranking again.
    const double waited = now - player.state<Welfare>().enteredAt;
    std::vector<std::string> records{"1;1;259200", "2;1;172800", "4;1;86400", "6;1;200000",
                                     "7;1;259200", "8;1;172800", "9;1;0"};
    // While the ranking is shut the last field is the seconds left, rounded up so that it can't
    // show 0 too early: after 12.5 seconds 47.5 remain and the record is 10;0;48.
    records.push_back(waited >= kRankingOpensAfter
                          ? "10;1;3600"
                          : fmt::format("10;0;{}", int(std::ceil(kRankingOpensAfter - waited))));
    answer(player, kOpenStates, fmt::to_string(fmt::join(records, "*")));
}

void sendBoxes(Player& player) {
    const Welfare& w = player.state<Welfare>();
    std::vector<std::string> boxes;
    // The index serves both kBoxes and boxesBought, so a box added to the table needs an entry in
    // that array too.
    for (int i = 0; i < std::ssize(kBoxes); ++i) {
        const Box& box = kBoxes[i];
        boxes.push_back(fmt::format("{};{};{};{};{};{};{}", box.value, box.price, box.vipLevel, box.limit,
                                    byName(player, box.rewards), w.boxesBought[i], box.name));
    }
    answer(player, kBoxInfo, fmt::to_string(fmt::join(boxes, "*")));
}

void sendLoginPool(Player& player) {
    std::vector<std::string> prizes;
    for (const Reward& r : kLoginPool)
        prizes.push_back(fmt::format("{}*{}", nameOf(player, r.type), r.count));
    answer(player, kLoginInfo, fmt::to_string(fmt::join(prizes, ",")));
}

// Serves the question for the state and the draw itself, which differ in the sub-type answered.
// The body is today*state|days, where state is 2 once today's prize is drawn and 1 before.
void sendLoginState(Player& player, int subType) {
    const Welfare& w = player.state<Welfare>();
    std::vector<std::string> days;
    for (const int prize : w.loginDays) {
        // 0 is kept for a day without a draw, so a stored prize is one more than its position: 4
        // reads kLoginPool[3], one kRoyalElixir.
        if (prize == 0) {
            days.push_back("0");
        } else {
            const Reward& r = kLoginPool[prize - 1];
            days.push_back(fmt::format("{}*{}", nameOf(player, r.type), r.count));
        }
    }
    const int today = w.loginToday;
    const int state = w.loginDays[today - 1] != 0 ? 2 : 1;
    answer(player, subType, fmt::format("{}*{}|{}", today, state, fmt::join(days, ",")));
}

// The first group counts the role's level, or what the console moved it to when that is higher.
int groupProgress(Player& player, const Welfare& w, int group) {
    // A new role at level 25 has 0 stored here and gets 25. The console can raise the figure to 40
    // but can't bring it below the level.
    return group == 0 ? std::max(w.groupProgress[0], player.role().level) : w.groupProgress[group];
}

// Both indexes are used unchecked, so the caller tests their range first. The second group
// compares each target's own progress: the sample role's 6 and 3 against 5 and 8 make the first
// target done and the second not.
bool targetDone(Player& player, const Welfare& w, int group, int target) {
    const Target& t = kTargets[group][target];
    return group == 1 ? w.ownProgress[target] >= t.requirement
                      : groupProgress(player, w, group) >= t.threshold;
}

void sendTargets(Player& player) {
    const Welfare& w = player.state<Welfare>();
    std::vector<std::string> groups;
    for (int g = 0; g < std::ssize(kTargets); ++g) {
        std::vector<std::string> parts{std::to_string(groupProgress(player, w, g))};
        for (int t = 0; t < std::ssize(kTargets[g]); ++t) {
            const Target& target = kTargets[g][t];
            // For the sample role the second group's first target reads 0:5:6:10:90:70:0, where 6
            // is its own progress and the last 0 says that it isn't taken yet. Other groups send 0
            // as own progress, since their shared figure already stands in front.
            parts.push_back(fmt::format("{}:{}:{}:{}:{}:{}:{:d}", target.threshold, target.requirement,
                                        g == 1 ? w.ownProgress[t] : 0, target.points, target.today,
                                        target.tomorrow, w.targetsTaken.contains({g, t})));
        }
        groups.push_back(fmt::to_string(fmt::join(parts, ";")));
    }
    answer(player, kTargetInfo, fmt::format("{}*{}", w.bonus, fmt::join(groups, "*")));
}

// Step goes back as param1, so the client knows which request the page answers. Before a purchase
// the body begins 1|500*5000*259200*0*1*, and the levels follow, joined by &.
void sendFund(Player& player, int step) {
    const Welfare& w = player.state<Welfare>();
    std::vector<std::string> items;
    for (int i = 0; i < std::ssize(kFundLevels); ++i) {
        std::vector<std::string> rewards;
        for (const Reward& r : kFundLevels[i].second)
            rewards.push_back(fmt::format("{}={}", nameOf(player, r.type), r.count));
        items.push_back(fmt::format("{};{};{};{:d}", i + 1, kFundLevels[i].first, fmt::join(rewards, ";"),
                                    w.fundTaken.contains(i)));
    }
    answer(player, kFund,
           fmt::format("1|{}*{}*{}*{:d}*{}*{}", kFundPrice, kFundReturns, kFundSeconds, w.fundBought,
                       kFundVipLevel, fmt::join(items, "&")),
           step);
}

// Day 1 is past, day 2 is today, day 3 is to come.
int dailyTierState(Player& player, int day, int tier) {
    const Welfare& w = player.state<Welfare>();
    // Must come first: day 1 counts as reached in the next check and would offer a taken tier
    // again.
    if (w.dailyTaken.contains({day, tier})) return 2;
    if (day == 1) return 1;
    // 150 ingots credited today open the tier of 100 but not that of 300. Day 3 falls through to
    // 0.
    if (day == kDailyToday && spentToday(player) >= kDailyTiers[tier].need) return 1;
    return 0;
}

// Uses the numbers of dailyTierState: 2 taken, 1 ready, 0 not. A single ingot credited makes
// today's gift ready; other days give 0 unless the gift is taken.
int dailyFirstState(Player& player, int day) {
    const Welfare& w = player.state<Welfare>();
    if (w.dailyFirst[day - 1] == 2) return 2;
    return day == kDailyToday && spentToday(player) > 0 ? 1 : 0;
}

void sendDaily(Player& player, int subType, int day) {
    // A day of 0 or less means today; larger ones are brought into 1 to 3, so 9 shows day 3.
    day = day <= 0 ? kDailyToday : std::clamp(day, 1, kDailyDays);
    std::vector<std::string> tiers;
    for (int i = 0; i < std::ssize(kDailyTiers); ++i)
        tiers.push_back(fmt::format("{};{};{};{}", i + 1, kDailyTiers[i].need,
                                    byName(player, kDailyTiers[i].rewards), dailyTierState(player, day, i)));
    // Today's figure is the live one; day 1 shows a fixed 120 and day 3 shows 0.
    const int amount = day == kDailyToday ? spentToday(player) : day == 1 ? 120 : 0;
    answer(player, subType,
           fmt::format("{}*{}*{}*{}*{} ingots:{} ingots:{}*{}", kDailyDays, day,
                       byName(player, {std::begin(kDailyFirst), std::end(kDailyFirst)}),
                       fmt::join(tiers, "&"), 6, 60, dailyFirstState(player, day), amount));
}

// A day is marked 1 when its first-recharge gift or one of its tiers is ready. With nothing
// credited the sample state gives 1:1*2:0*3:0, because the second tier of day 1 is still to be
// taken.
void pushDailyStates(Player& player) {
    std::vector<std::string> days;
    for (int day = 1; day <= kDailyDays; ++day) {
        bool any = dailyFirstState(player, day) == 1;
        for (int i = 0; i < std::ssize(kDailyTiers); ++i) any = any || dailyTierState(player, day, i) == 1;
        days.push_back(fmt::format("{}:{:d}", day, any));
    }
    player.send({.id = kPush, .recog = kDayRechargePush, .body = fmt::to_string(fmt::join(days, "*"))});
}

// Every 100 ingots recharged since the last look earns a spin.
std::string wheelState(Player& player) {
    // Asking for the state also turns recharges into draws, so this changes w. Step 3 of the wheel
    // tests wheelDraws before it calls this, and so counts on the draws found by an earlier look.
    Welfare& w = player.state<Welfare>();
    const int recharged = spentToday(player);
    // With 250 credited and none counted yet this adds two draws, and the next line moves
    // wheelRecharged to 200. At 310 the difference is 110, which adds one more and moves it to
    // 300. The draws must be added first, or the difference they come from would be gone.
    w.wheelDraws += (recharged - w.wheelRecharged) / kIngotsForASpin;
    w.wheelRecharged = recharged - (recharged - w.wheelRecharged) % kIngotsForASpin;
    // Comes before the spin limit, so the prize of the fifth spin can still be taken.
    if (w.wheelPrize) return fmt::format("3:{}", w.wheelPrize);
    if (w.wheelSpun >= kWheelSpins) return "4:0";
    // The second number is what is missing for the next draw: 230 credited, 200 of them counted,
    // gives 0:70.
    if (w.wheelDraws == 0) return fmt::format("0:{}", kIngotsForASpin - (recharged - w.wheelRecharged));
    // 1 and 2 both mean that a spin is possible, with a single draw left or with several.
    return fmt::format("{}:{}", w.wheelDraws == 1 ? 1 : 2, w.wheelDraws);
}

// Step 1 lists the sectors, 3 spins, 4 takes the prize and 5 lists the winners; other steps get
// the state alone. Spinning and taking are apart, so a prize is kept while the inventory is full.
void wheel(Player& player, int step) {
    Welfare& w = player.state<Welfare>();
    if (step == 1) {
        std::vector<std::string> sectors;
        for (int i = 0; i < 12; ++i)
            sectors.push_back(
                fmt::format("{}:{}:{}", i + 1, nameOf(player, kSectors[i].type), kSectors[i].count));
        return answer(player, kWheel, fmt::to_string(fmt::join(sectors, ",")), step);
    }
    if (step == 3) {
        // A prize that waits blocks the next spin, which would overwrite it. A refused spin costs
        // no draw and is answered with the state, which shows the reason.
        if (w.wheelPrize == 0 && w.wheelDraws > 0 && w.wheelSpun < kWheelSpins) {
            --w.wheelDraws;
            ++w.wheelSpun;
            // The sector is settled here and kept until step 4, so asking again doesn't roll
            // again.
            w.wheelPrize = std::uniform_int_distribution(1, 12)(w.dice);
        }
        return answer(player, kWheel, wheelState(player), step);
    }
    // Without room give refuses, wheelPrize stays and the state still names the same sector, so
    // the player can come back for it.
    if (step == 4 && w.wheelPrize && give(player, {kSectors[w.wheelPrize - 1]})) {
        const Reward& prize = kSectors[w.wheelPrize - 1];
        w.winners.insert(w.winners.begin(), fmt::format("{},{},{}", player.role().name,
                                                        nameOf(player, prize.type), prize.count));
        w.wheelPrize = 0;
    }
    if (step == 5) return answer(player, kWheel, fmt::to_string(fmt::join(w.winners, "#")), step);
    answer(player, kWheel, wheelState(player), step);
}

// The rows are fixed: three named leaders, then the rewards for places 4 to 10 and 11 to 50. The
// player's own place is worked out apart from them, 2 from Brom's 6400 on and 0 below.
void sendRanking(Player& player) {
    const int mine = rebateTotal(player);
    const std::string rows =
        fmt::format("1;1;1;{};Aldra;9800&2;2;2;{};Brom;6400&3;3;3;{};Cara;3100&4;4;10;{}&5;11;50;{}",
                    byName(player, {{kHerosGift, 2}, {kPurseOfGold, 5}}),
                    byName(player, {{kHerosGift, 1}, {kPurseOfGold, 3}}), byName(player, {{kPurseOfGold, 2}}),
                    byName(player, {{kEvolutionStone, 2}}), byName(player, {{kWhetstone, 5}}));
    answer(player, kRanking, fmt::format("{}|{}|{}", mine, mine >= 6400 ? 2 : 0, rows));
}

// Returns 0 for taken now, 2 for taken before and 1 for the rest: no such tier, need not reached
// or no room. Index counts from 0, so a request for tier 0 arrives as -1 and is refused. The range
// test must stay in front of the need test, which reads tiers[index].
int takeTier(Player& player, const std::vector<Tier>& tiers, std::set<int>& taken, int index, int figure) {
    if (index < 0 || index >= std::ssize(tiers) || figure < tiers[index].need) return 1;
    if (taken.contains(index)) return 2;
    if (!give(player, tiers[index].rewards)) return 1;
    // Marked after give, so a tier refused for lack of room can be claimed again.
    taken.insert(index);
    return 0;
}

void describeFirstWeek(Player& player) {
    std::vector<std::string> days;
    for (int i = 0; i < 7; ++i)
        days.push_back(fmt::format("{};{}", kFirstWeekTitles[i], byId(kFirstWeekGifts[i])));
    answer(player, kFirstWeekInfo, fmt::to_string(fmt::join(days, "*")));
}

void takeFirstWeek(Player& player, const Request& request, double) {
    Welfare& w = player.state<Welfare>();
    const int day = request.param1;
    // Stays 1 for a day out of range, one that isn't ready and a full inventory.
    int result = 1;
    // Must precede the claim below, which sets the day to 2: the other way round a fresh claim
    // would be answered with 2 instead of 0.
    if (day >= 1 && day <= 7 && w.firstWeek[day - 1] == 2) result = 2;
    if (day >= 1 && day <= 7 && w.firstWeek[day - 1] == 1 && give(player, kFirstWeekGifts[day - 1])) {
        w.firstWeek[day - 1] = 2;
        result = 0;
    }
    answer(player, kFirstWeekTake, std::to_string(result), day);
}

// The answer carries the tier as asked, from 1, while takeTier gets the position, from 0.
void takeRebate(Player& player, const Request& request, double) {
    const int tier = request.param1;
    const int result =
        takeTier(player, kRebateTiers, player.state<Welfare>().rebateTaken, tier - 1, rebateTotal(player));
    answer(player, kRebateTake, std::to_string(result), tier);
}

// Taking a tier leaves treasureCount as it is: the count is a mark to reach, not a price.
void takeTreasure(Player& player, const Request& request, double) {
    Welfare& w = player.state<Welfare>();
    const int tier = request.param1;
    answer(player, kTreasureTake,
           std::to_string(takeTier(player, kTreasureTiers, w.treasureTaken, tier - 1, w.treasureCount)),
           tier);
}

// Param1 2 asks for the treasure count, anything else for the rebate total.
void tellNumber(Player& player, const Request& request, double) {
    // Goes back in param1, since the body is a bare number that doesn't say which of the two it
    // is.
    const int which = request.param1;
    answer(player, kNumber,
           std::to_string(which == 2 ? player.state<Welfare>().treasureCount : rebateTotal(player)), which);
}

// Builds the tiers afresh from the current level. levelTaken keeps positions, so a tier taken
// stays marked when a higher level moves its need.
void takeLevel(Player& player, const Request& request, double) {
    const int tier = request.param1;
    const int result =
        takeTier(player, levelTiers(player), player.state<Welfare>().levelTaken, tier - 1, level(player));
    answer(player, kLevelTake, std::to_string(result), tier);
}

void buyBox(Player& player, const Request& request, double) {
    Welfare& w = player.state<Welfare>();
    const int p1 = request.param1;
    const int i = p1 - 1;
    // Must come before kBoxes and boxesBought are indexed. An unknown box has no count to tell,
    // hence the fixed 4*0.
    if (i < 0 || i >= std::ssize(kBoxes)) return answer(player, kBoxBuy, "4*0", p1);
    const Box& box = kBoxes[i];
    Stats& stats = player.state<Stats>();
    int result = 0;
    // The first reason that applies is told: 1 VIP level, 2 ingots, 3 limit, 4 no room. give
    // stands last because it hands the items out, and after it nothing else may refuse the
    // purchase.
    if (stats.vipLevel < box.vipLevel)
        result = 1;
    else if (stats.ingots < box.price)
        result = 2;
    else if (w.boxesBought[i] >= box.limit)
        result = 3;
    else if (!give(player, box.rewards))
        result = 4;
    if (result == 0) {
        // Paid and counted once give has succeeded, so a full inventory costs nothing. sendMoney
        // follows the deduction so that it doesn't run with the old sum.
        stats.ingots -= box.price;
        ++w.boxesBought[i];
        sendMoney(player);
    }
    answer(player, kBoxBuy, fmt::format("{}*{}", result, w.boxesBought[i]), p1);
}

void drawLogin(Player& player) {
    Welfare& w = player.state<Welfare>();
    int& today = w.loginDays[w.loginToday - 1];
    // Rolls even when today's prize is already drawn, which moves the shared dice on. The bounds
    // are inclusive, 1 to 10, so the number can be stored as it is and 0 stays free for no draw.
    const int prize = std::uniform_int_distribution<int>(1, std::size(kLoginPool))(w.dice);
    // Without room today stays 0, the answer shows state 1 and the player can try again, with a
    // new roll.
    if (today == 0 && give(player, {kLoginPool[prize - 1]})) today = prize;
    sendLoginState(player, kLoginDraw);
}

void takeTarget(Player& player, const Request& request, double) {
    Welfare& w = player.state<Welfare>();
    const int g = request.param1 - 1, t = request.param2 - 1;
    // 2 covers a target out of range and one not reached; 1 means taken before and 0 taken now.
    int result = 2;
    if (g >= 0 && g < std::ssize(kTargets) && t >= 0 && t < std::ssize(kTargets[g])) {
        if (w.targetsTaken.contains({g, t})) {
            result = 1;
        } else if (targetDone(player, w, g, t)) {
            w.targetsTaken.insert({g, t});
            // Half the points, in integers: a target of 30 points adds 15. No items are given, so
            // a full inventory doesn't matter here.
            w.bonus += kTargets[g][t].points / 2;
            result = 0;
        }
    }
    answer(player, kTargetTake, fmt::format("{}*{}", result, w.bonus), request.param1, request.param2);
}

// Param1 2 buys the fund and 3 takes the rewards of level Param2; every step is answered with the fund.
void fund(Player& player, const Request& request, double) {
    Welfare& w = player.state<Welfare>();
    const int step = request.param1;
    Stats& stats = player.state<Stats>();
    // fundBought keeps a second request from paying again. A refusal has no code of its own: the
    // client sees it from the bought flag in the answer.
    if (step == 2 && !w.fundBought && stats.ingots >= kFundPrice && stats.vipLevel >= kFundVipLevel) {
        stats.ingots -= kFundPrice;
        w.fundBought = true;
        sendMoney(player);
    }
    if (step == 3) {
        const int i = request.param2 - 1;
        // The range test comes before kFundLevels is read, and give comes last, so a level out of
        // reach or already taken hands out nothing.
        if (w.fundBought && i >= 0 && i < std::ssize(kFundLevels) && level(player) >= kFundLevels[i].first &&
            !w.fundTaken.contains(i) && give(player, kFundLevels[i].second))
            w.fundTaken.insert(i);
    }
    sendFund(player, step);
}

void showDaily(Player& player, const Request& request, double) {
    sendDaily(player, kDailyPage, request.param1);
}

void takeDaily(Player& player, const Request& request, double) {
    // Unlike in sendDaily, a day of 0 becomes day 1 here and doesn't mean today.
    const int day = std::clamp(request.param1, 1, kDailyDays), tier = request.param2 - 1;
    if (tier >= 0 && tier < std::ssize(kDailyTiers) && dailyTierState(player, day, tier) == 1 &&
        give(player, kDailyTiers[tier].rewards))
        player.state<Welfare>().dailyTaken.insert({day, tier});
    sendDaily(player, kDailyTake, day);
    // Taking a day's last ready reward changes its mark, so the marks go out again after the page.
    pushDailyStates(player);
}

void spin(Player& player, const Request& request, double) {
    wheel(player, request.param1);
}

void showOpenStates(Player& player, const Request&, double now) {
    sendOpenStates(player, now);
}

// For the questions whose answer depends on nothing in them.
template <void (*send)(Player&)>
void plainAnswer(Player& player, const Request&, double) {
    // send is a template argument, so each use becomes a plain function of the type Answer and
    // fits into kAnswers.
    send(player);
}

// Gives sendLoginState the one-parameter form that plainAnswer takes.
void showLoginState(Player& player) {
    sendLoginState(player, kLoginState);
}

// The welfare hub's questions, by sub-type, and what answers each. Param1 is mostly a day, tier or box,
// from 1.
using Answer = void (*)(Player& player, const Request& request, double now);
const std::map<int, Answer> kAnswers{
    {kFirstWeekInfo, plainAnswer<describeFirstWeek>},
    {kFirstWeekState, plainAnswer<sendFirstWeek>},
    {kFirstWeekTake, takeFirstWeek},
    {kTreasureInfo, plainAnswer<sendTreasure>},
    {kRebateInfo, plainAnswer<sendRebate>},
    {kOpenStates, showOpenStates},
    {kRebateTake, takeRebate},
    {kTreasureTake, takeTreasure},
    {kNumber, tellNumber},
    {kLevelInfo, plainAnswer<sendLevelTiers>},
    {kLevelTake, takeLevel},
    {kBoxInfo, plainAnswer<sendBoxes>},
    {kBoxBuy, buyBox},
    {kLoginInfo, plainAnswer<sendLoginPool>},
    {kLoginState, plainAnswer<showLoginState>},
    {kLoginDraw, plainAnswer<drawLogin>},
    {kTargetInfo, plainAnswer<sendTargets>},
    {kTargetTake, takeTarget},
    {kFund, fund},
    {kDailyPage, showDaily},
    {kDailyTake, takeDaily},
    {kWheel, spin},
    {kRanking, plainAnswer<sendRanking>},
};

// A sub-type that the hub does not know goes unanswered.
void ask(Player& player, const Request& request, double now) {
    if (const auto found = kAnswers.find(request.recog); found != kAnswers.end())
        found->second(player, request, now);
}

// A known code gives its gift once.
void redeem(Player& player, const Request& request) {
    Welfare& w = player.state<Welfare>();
    // give is reached with the right code while it is unused. Without room it fails and the code
    // stays unused, so it can be sent again; the client gets -1 for that as for a wrong code.
    const bool known = request.body == kGiftCodeKnown && !w.codeUsed && give(player, {{kHerosGift, 1}});
    if (known) w.codeUsed = true;
    player.send({.id = kGiftCodeResult, .recog = known ? 1 : -1});
}

}  // namespace

WelfareModule::WelfareModule(Realm& realm) : Module(realm) {
    // The answering functions have no realm, so the time is handed to them here; the ranking's
    // countdown needs it.
    on(kAsk, [this](Player& player, const Request& request) { ask(player, request, this->realm().time()); });
    on(kGiftCode, redeem);
    command("target", "GROUP VALUE [TARGET]: moves a first-week target (group 2 counts by target)",
            [](Player& player, const base::Fields& words) {
                Welfare& w = player.state<Welfare>();
                const int group = words.number(0), value = words.number(1), target = words.number(2);
                // Group and target count from 1. Group 2 writes a target's own progress, the
                // others their one figure. Numbers out of range change nothing, though the message
                // below still goes out.
                if (group == 2 && target >= 1 && target <= std::ssize(w.ownProgress))
                    w.ownProgress[target - 1] = value;
                if (group != 2 && group >= 1 && group <= std::ssize(w.groupProgress))
                    w.groupProgress[group - 1] = value;
                player.send({.id = kScript,
                             .recog = kTargetChange,
                             .param1 = group,
                             .param2 = target,
                             .param3 = value,
                             .body = "1"});
            });
    command("wheel", "open|close: lights or puts out the lucky wheel's dot",
            [](Player& player, const base::Fields& words) {
                // Without a word the command means open; otherwise the word is passed on as typed.
                player.send({.id = kPush,
                             .recog = kWheelPush,
                             .body = std::string(words[0].empty() ? "open" : words[0])});
            });
    command("nowinners", "empties the lucky wheel's list of winners",
            [](Player& player, const base::Fields&) { player.state<Welfare>().winners.clear(); });
    command("dailydots", "tells which days of the daily recharge have rewards",
            [](Player& player, const base::Fields&) { pushDailyStates(player); });
}

// Makes the total at this moment the baseline that spentToday and rebateTotal subtract, so ingots
// from before the first entry earn no daily rewards or wheel draws.
void WelfareModule::onFirstEnter(Role& role) {
    role.state<Welfare>().recharged = role.state<Recharges>().ingots;
}

void WelfareModule::onEnter(Player& player) {
    Welfare& w = player.state<Welfare>();
    // Later entries find a time already set and so keep the role's progress and the ranking's
    // clock.
    if (w.enteredAt < 0) {
        w.enteredAt = realm().time();
        // The ready-made role bought its starter box and reached targets long ago; a new one has done
        // neither yet.
        if (!player.role().veteran) {
            // Boxes, targets and the bonus start empty for a new role; first week, treasure, daily
            // and wheel figures keep their sample values.
            w.boxesBought = {};
            w.groupProgress = {};
            w.ownProgress = {};
            w.targetsTaken.clear();
            w.bonus = 0;
        }
    }
    pushDailyStates(player);
}

}  // namespace standin
