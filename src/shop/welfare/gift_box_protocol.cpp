/*
 * Turns the text bodies of the welfare answers into the structures the manager keeps and the pages
 * read. Each parser splits its text level by level, with a different separator for each level, and
 * reads the pieces by position, so the order of the fields is the format. Reward lists and tiers
 * go through shared helpers, and the caller says whether a reward is given by id or by name.
 * Nothing is kept between calls, and only parseGrowUp writes into an object of the caller's.
 */
#include "shop/welfare/gift_box_protocol.h"

#include <algorithm>

#include "base/format.h"
#include "base/saturate.h"
#include "base/text.h"
#include "common/util/util.h"

namespace welfare {
namespace {

constexpr size_t kMostLoginDays = 8;

using util::splitNetString;

// Reads three fields in a row from `first`: a number, a reward list and a number. `first` lets a
// caller skip leading fields, as parseDayRecharge does.
TreasureData parseTier(const base::Fields& fields, size_t first, RewardKey key) {
    return {fields.number(first), parseRewards(fields[first + 1], key, 100, 10), fields.number(first + 2)};
}

// Takes a name and the count after it, with 0 as the id. Unlike parseRewards, it keeps a reward
// whose count is zero.
Reward namedReward(const base::Fields& fields, size_t first) {
    return {fields.text(first), 0, fields.number(first + 1)};
}

}  // namespace

// Entries are split by commas, and key and count by a colon. By id, "2001:5,2002:0" gives one
// reward, 5 of 2001; the second is dropped for its count of 0. The key fills either the id or the
// name and leaves the other empty or 0.
Rewards parseRewards(std::string_view text, RewardKey key, size_t mostEntries, size_t mostFields) {
    Rewards rewards;
    for (const std::string_view entry : splitNetString(text, ",", mostEntries)) {
        const base::Fields parts = splitNetString(entry, ":", mostFields);
        const int count = parts.number(1);
        if (count <= 0) continue;
        if (key == RewardKey::Id) {
            rewards.push_back({{}, parts.number(0), count});
        } else {
            rewards.push_back({parts.text(0), 0, count});
        }
    }
    return rewards;
}

// Days keep the order they were sent in, since they are later looked up by index.
std::vector<FirstWeekData> parseFirstWeekDays(std::string_view text) {
    std::vector<FirstWeekData> days;
    for (const std::string_view day : splitNetString(text, "*", 100)) {
        const base::Fields fields = splitNetString(day, ";", 50);
        days.push_back({fields.text(0), parseRewards(fields[1], RewardKey::Id, 50, 50)});
    }
    return days;
}

std::vector<int> parseFirstWeekStates(std::string_view text) {
    const base::Fields fields = splitNetString(text, "*", 100);
    std::vector<int> numbers;
    // The result has eight numbers however many were sent, so a caller can index 0 to 7 without
    // checking its size.
    for (size_t i = 0; i < 8; ++i) numbers.push_back(fields.number(i));
    return numbers;
}

TierList parseTierList(std::string_view text, bool withFigure, RewardKey key) {
    const base::Fields fields = splitNetString(text, "*", 100);
    TierList list;
    size_t first = 0;
    // Takes the leading number and moves the start of the tiers past it. For "250*100;2001:5;0"
    // the figure is 250 and one tier needs 100; without the flag, "250" would be read as a tier.
    if (withFigure) list.figure = fields.number(first++);
    for (size_t i = first; i < fields.size(); ++i)
        list.tiers.push_back(parseTier(splitNetString(fields[i], ";", 100), 0, key));
    return list;
}

std::vector<ActivityRecord> parseActivities(std::string_view text) {
    std::vector<ActivityRecord> records;
    for (const std::string_view record : splitNetString(text, "*", 100)) {
        const base::Fields fields = splitNetString(record, ";", 100);
        records.push_back({fields.number(0), fields.number(1), fields.number(2)});
    }
    return records;
}

std::vector<CheapBoxData> parseCheapBoxes(std::string_view text) {
    std::vector<CheapBoxData> boxes;
    for (const std::string_view box : splitNetString(text, "*", 100)) {
        const base::Fields fields = splitNetString(box, ";", 100);
        // The fields are sent as value, price, VIP level, limit, rewards, bought and name, while
        // designated initializers must follow the order of the struct, so the indexes do not run
        // in sequence.
        boxes.push_back({.value = fields.number(0),
                         .vipLevel = fields.number(2),
                         .limit = fields.number(3),
                         .price = fields.number(1),
                         .bought = fields.number(5),
                         .rewards = parseRewards(fields[4], RewardKey::Name, 100, 10),
                         .name = fields.text(6)});
    }
    return boxes;
}

Rewards parseLoginPool(std::string_view text) {
    Rewards pool;
    for (const std::string_view prize : splitNetString(text, ",", 100)) {
        const base::Fields fields = splitNetString(prize, "*", 10);
        // The first entry without both a name and a count ends the list: "Gold*100,x,Gem*5" gives
        // Gold alone.
        if (fields.size() < 2) break;
        pool.push_back(namedReward(fields, 0));
    }
    return pool;
}

// A bar separates two leading numbers from the days. "3*1|Gold*100,0" gives 3 and 1, then a day in
// state 2 with 100 Gold, then a default day.
LoginState parseLoginState(std::string_view text) {
    const base::Fields parts = splitNetString(text, "|", 100);
    const base::Fields head = splitNetString(parts[0], "*", 3);
    LoginState state{head.number(0), head.number(1), {}};
    for (const std::string_view day : splitNetString(parts[1], ",", 100)) {
        // Days after the eighth are ignored.
        if (state.days.size() == kMostLoginDays) break;
        if (day == "0") {
            state.days.push_back({});
            continue;
        }
        const base::Fields prize = splitNetString(day, "*", 10);
        state.days.push_back({2, {namedReward(prize, 0)}});
    }
    return state;
}

// The first field is a number of its own, and each later one is a group: its number, then targets
// of seven numbers each. The groups must stay in order, because CheckFWeekTargetHint treats the
// one at index 1 differently.
TargetInfo parseTargets(std::string_view text) {
    const base::Fields fields = splitNetString(text, "*", 100);
    TargetInfo info{fields.number(0), {}};
    for (size_t i = 1; i < fields.size(); ++i) {
        const base::Fields group = splitNetString(fields[i], ";", 100);
        FWTargetHeadData head{group.number(0), {}};
        for (size_t t = 1; t < group.size(); ++t) {
            const base::Fields n = splitNetString(group[t], ":", 100);
            head.targets.push_back(
                {n.number(0), n.number(1), n.number(2), n.number(3), n.number(4), n.number(5), n.number(6)});
        }
        info.heads.push_back(std::move(head));
    }
    return info;
}

void parseGrowUp(std::string_view text, GrowUpData& fund) {
    const base::Fields parts = splitNetString(text, "|", 2);
    fund.state = parts.number(0);
    // In any other state the rest of the fund stays as the caller had it.
    if (fund.state != 1) return;
    const base::Fields fields = splitNetString(parts[1], "*", 6);
    fund.price = fields.number(0);
    fund.total = fields.number(1);
    fund.seconds = fields.number(2);
    fund.bought = fields.number(3);
    fund.condition = fields.number(4);
    // The caller's fund may still hold items from an earlier answer, and the new ones are added at
    // the end.
    fund.items.clear();
    for (const std::string_view item : splitNetString(fields[5], "&", 15)) {
        const base::Fields f = splitNetString(item, ";", 100);
        GrowUpItem entry{f.number(0), f.number(1), {}, f.number(6)};
        // Fields 2 to 5 are four rewards written as name=count, which is why the last number of
        // the item is field 6.
        for (size_t r = 2; r < 6; ++r) entry.rewards.push_back(namedReward(splitNetString(f[r], "=", 2), 0));
        fund.items.push_back(std::move(entry));
    }
}

DayRechargeRewardData parseDayRecharge(std::string_view text) {
    const base::Fields fields = splitNetString(text, "*", 100);
    DayRechargeRewardData page{.days = fields.number(0), .day = fields.number(1)};
    page.first.rewards = parseRewards(fields[2], RewardKey::Name, 10, 10);
    // Each tier starts with a field that is not read, so "1;100;Gold:5;0" is a tier that needs
    // 100.
    for (const std::string_view tier : splitNetString(fields[3], "&", 20))
        page.tiers.push_back(parseTier(splitNetString(tier, ";", 10), 1, RewardKey::Name));
    const base::Fields first = splitNetString(fields[4], ":", 10);
    page.text1 = first.text(0);
    page.text2 = first.text(1);
    page.firstState = first.number(2);
    page.rechargeText = fields.text(5);
    return page;
}

std::map<int, Reward> parseSectors(std::string_view text) {
    std::map<int, Reward> sectors;
    for (const std::string_view sector : splitNetString(text, ",", 20)) {
        const base::Fields fields = splitNetString(sector, ":", 10);
        // Sectors are sent counted from 1 and kept from 0, so "12:Gem:5" gets key 11. The
        // subtraction is done in 64 bits, as the smallest int would overflow. A repeated sector
        // replaces the earlier one.
        sectors[base::saturated(int64_t{fields.number(0)} - 1)] = namedReward(fields, 1);
    }
    return sectors;
}

std::pair<int, int> parseTurntableState(std::string_view text) {
    const base::Fields fields = splitNetString(text, ":", 10);
    return {fields.number(0), fields.number(1)};
}

// Brings any value into the wheel's range, so -3 becomes 0. The result still counts from 1, unlike
// the keys of parseSectors.
int wheelSector(int value) {
    return std::clamp(value, 0, kWheelSectors);
}

std::vector<LotteryRecord> parseLotteryRecords(std::string_view text) {
    std::vector<LotteryRecord> records;
    for (const std::string_view record : splitNetString(text, "#", 100)) {
        const base::Fields fields = splitNetString(record, ",", 10);
        records.push_back({fields.text(0), fields.text(1), fields.number(2)});
    }
    return records;
}

Ranking parseRanking(std::string_view text) {
    const base::Fields parts = splitNetString(text, "|", 10);
    Ranking ranking{parts.text(0), parts.text(1), {}};
    for (const std::string_view row : splitNetString(parts[2], "&", 50)) {
        const base::Fields f = splitNetString(row, ";", 10);
        RechargeRank rank{f.number(1), f.number(2), {}, 0, parseRewards(f[3], RewardKey::Name, 20, 5)};
        // Only rows that start at rank 3 or better take a name and an amount; the others keep an
        // empty name and 0.
        if (rank.rankFrom <= 3) {
            rank.name = f.text(4);
            rank.amount = f.number(5);
        }
        // Rows are keyed by the number they carry, not by their position, and a repeated number
        // replaces the earlier row.
        ranking.rows[f.number(0)] = std::move(rank);
    }
    return ranking;
}

std::pair<int, int> parseResultPair(std::string_view text) {
    const base::Fields fields = splitNetString(text, "*", 100);
    return {fields.number(0), fields.number(1)};
}

}  // namespace welfare
