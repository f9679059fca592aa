/*
 * Checks the functions that turn the text bodies of the welfare messages into records, with no
 * world or screen around them. A body is first held to a length limit and then split by separators
 * that differ from one message to the next, so the literals below also show the layout of each
 * format. Short, empty and overlong input is among the cases, because the pages read the records
 * without knowing how complete the body was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "shop/welfare/fweek_target.h"
#include "shop/welfare/gift_box_protocol.h"

using namespace welfare;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST(WelfareProtocol, BodiesAreBounded) {
    const auto readBody = [](std::string_view body) {
        return base::boundedText(body, kLongestAnswer, base::TextEnd::FirstZero);
    };
    EXPECT_FALSE(readBody(""));
    EXPECT_FALSE(readBody(std::string(4096, 'a')));
    EXPECT_EQ(readBody(std::string(4095, 'a'))->size(), 4095u);
    // The length 5 is given because a string built from the bare literal would end at the zero,
    // and the bytes behind it would not reach the check.
    EXPECT_EQ(*readBody(std::string("12\0*3", 5)), "12");
}

TEST(WelfareProtocol, RewardListsDropEmptyCountsAndKeepTheirLimits) {
    // Five pieces give two rewards: the count of 0, the empty piece and the count of -2 drop out.
    EXPECT_THAT(parseRewards("10:5,41:0,,16:-2,20:1", RewardKey::Id, 100, 10),
                ElementsAre(FieldsAre("", 10, 5), FieldsAre("", 20, 1)));
    // A limit of 1 keeps the first reward and leaves the second out.
    EXPECT_THAT(parseRewards("Whetstone:2,Town Scroll:3", RewardKey::Name, 1, 10),
                ElementsAre(FieldsAre("Whetstone", 0, 2)));
}

TEST(WelfareProtocol, TierListsWithAndWithoutAFigure) {
    // With a figure, the part before the first star is that number; without one, the first part is
    // already a tier. A tier reads need;rewards;state.
    const TierList rebate = parseTierList("300*100;10:5;1*500;41:1,16:2;0", true, RewardKey::Id);
    EXPECT_EQ(rebate.figure, 300);
    ASSERT_EQ(rebate.tiers.size(), 2u);
    EXPECT_EQ(rebate.tiers[1].need, 500);
    EXPECT_EQ(rebate.tiers[1].rewards.size(), 2u);
    EXPECT_EQ(rebate.tiers[0].state, 1);
    const TierList levels = parseTierList("40;Whetstone:1;0", false, RewardKey::Name);
    ASSERT_EQ(levels.tiers.size(), 1u);
    EXPECT_EQ(levels.tiers[0].rewards[0].name, "Whetstone");
}

TEST(WelfareProtocol, TheLoginPoolStopsAtAPrizeWithoutCount) {
    // An empty piece is skipped and a written count of 0 stays, but Town Scroll has no count at
    // all and ends the list, so Healing Potion behind it is lost.
    EXPECT_THAT(parseLoginPool("Whetstone*2,,Royal Elixir*0,Town Scroll,Healing Potion*1"),
                ElementsAre(FieldsAre("Whetstone", 0, 2), FieldsAre("Royal Elixir", 0, 0)));
    const LoginState state = parseLoginState("3*1|Whetstone*2,0,0,0,0,0,0,0,Extra*1");
    EXPECT_EQ(state.headDay, 3);
    EXPECT_EQ(state.headState, 1);
    // Nine entries follow the bar, and the ninth is left out.
    ASSERT_EQ(state.days.size(), 8u);
    EXPECT_EQ(state.days[0].state, 2);
    EXPECT_EQ(state.days[0].rewards[0].name, "Whetstone");
    EXPECT_EQ(state.days[1].state, 0);
}

TEST(WelfareProtocol, AFundNotOfferedChangesOnlyItsState) {
    GrowUpData fund;
    // The order is state|price*total*seconds*bought*condition*items, with & between the items. The
    // second item breaks off after one reward and still counts.
    parseGrowUp("1|500*5000*60*1*2*1;30;A=1;B=0;C=2;D=3;1&2;50;A=1", fund);
    EXPECT_THAT(std::tie(fund.price, fund.total, fund.seconds, fund.bought, fund.condition),
                FieldsAre(500, 5000, 60, 1, 2));
    ASSERT_EQ(fund.items.size(), 2u);
    EXPECT_EQ(fund.items[0].rewards.size(), 4u);  // a count of 0 stays
    EXPECT_EQ(fund.items[0].claimed, 1);
    parseGrowUp("3|9*9*9*9*9*", fund);
    EXPECT_EQ(fund.state, 3);
    EXPECT_EQ(fund.price, 500);
    EXPECT_EQ(fund.items.size(), 2u);
}

TEST(WelfareProtocol, TurntableRankingAndDailyPages) {
    const auto sectors = parseSectors("1:Whetstone:2,12:Royal Elixir:1");
    // The server counts sectors from 1 and the map from 0, so sector 12 is at key 11.
    EXPECT_EQ(sectors.at(0).name, "Whetstone");
    EXPECT_EQ(sectors.at(11).count, 1);
    // A sector numbered from the lowest number stays out of the wheel's range.
    EXPECT_EQ(parseSectors("-2147483648:Whetstone:2").count(INT32_MIN), 1u);
    EXPECT_EQ(parseTurntableState("3:7"), std::make_pair(3, 7));
    // The pointer stops on the wheel: a sector beyond it at the wheel's end.
    for (const auto& [value, sector] :
         {std::pair{7, 7}, {12, 12}, {13, 12}, {INT32_MAX, 12}, {0, 0}, {-3, 0}})
        EXPECT_EQ(wheelSector(value), sector) << value;

    // Place 1 is a single place with a winner. Places 4 to 10 are a band, whose name and amount
    // are dropped although the body has them.
    const Ranking ranking = parseRanking("900|2|1;1;1;Whetstone:2;Aldra;980&4;4;10;Whetstone:1;Nobody;5");
    EXPECT_EQ(ranking.place, "2");
    EXPECT_EQ(ranking.rows.at(1).name, "Aldra");
    EXPECT_EQ(ranking.rows.at(4).name, "");
    EXPECT_EQ(ranking.rows.at(4).amount, 0);

    const DayRechargeRewardData page =
        parseDayRecharge("3*2*Whetstone:1*1;100;Town Scroll:2;1&2;300;A:1;2*a:b:1*75");
    // The body's order is days*day*rewards*tiers*text1:text2:firstState*rechargeText.
    EXPECT_THAT(std::tie(page.days, page.day, page.firstState, page.text1, page.text2, page.rechargeText),
                FieldsAre(3, 2, 1, "a", "b", "75"));
    ASSERT_EQ(page.tiers.size(), 2u);
    EXPECT_EQ(page.tiers[1].need, 300);
    EXPECT_EQ(page.tiers[1].state, 2);
}

TEST(WelfareProtocol, TargetGroupsAndTheirPercentages) {
    const TargetInfo info = parseTargets("5*25;10:0:0:10:1:2:1*0;0:5:5:10:0:0:0;0:5:0:10:0:0:0*7");
    EXPECT_EQ(info.bonus, 5);
    ASSERT_EQ(info.heads.size(), 3u);
    EXPECT_EQ(info.heads[0].targets[0].state, 1);
    EXPECT_EQ(FWeekTarget::percentOf(0, info.heads[0]), 100);  // capped
    // One target stands at 5 of 5 and the other at 0 of 5.
    EXPECT_EQ(FWeekTarget::percentOf(1, info.heads[1]), 50);
    EXPECT_EQ(FWeekTarget::percentOf(2, info.heads[2]), 0);                 // no targets
    EXPECT_EQ(FWeekTarget::percentOf(0, {7, {{0, 0, 0, 0, 0, 0, 0}}}), 0);  // a last threshold of 0
    // 2,000,000,000 times 100 does not fit in 32 bits, so a percentage multiplied out in a plain
    // int would go wrong.
    EXPECT_EQ(FWeekTarget::percentOf(1, {0, {{0, 2'000'000'000, 2'000'000'000, 0, 0, 0, 0}}}), 100);
}

TEST(WelfareProtocol, FirstWeekDaysAndTheirStates) {
    // A day without rewards stays in the list, since the position of an entry is the number of its
    // day.
    EXPECT_THAT(parseFirstWeekDays("Day one;10:5,11:0,12:2*Day two;41:3*Day three"),
                ElementsAre(FieldsAre("Day one", ElementsAre(FieldsAre("", 10, 5), FieldsAre("", 12, 2))),
                            FieldsAre("Day two", ElementsAre(FieldsAre("", 41, 3))),
                            FieldsAre("Day three", testing::IsEmpty())));
    // The current day first, then the seven days' states; missing ones read as 0.
    EXPECT_THAT(parseFirstWeekStates("4*2*2*1*0*1*0*2"), ElementsAre(4, 2, 2, 1, 0, 1, 0, 2));
    EXPECT_THAT(parseFirstWeekStates("3*2*1"), ElementsAre(3, 2, 1, 0, 0, 0, 0, 0));
}

TEST(WelfareProtocol, ActivitiesBoxesWinnersAndResultsKeepEachField) {
    EXPECT_THAT(parseActivities("7;1;90061*10;2;-1*4"),
                ElementsAre(FieldsAre(7, 1, 90061), FieldsAre(10, 2, -1), FieldsAre(4, 0, 0)));
    // A tab counts no time below 0.
    for (const auto& [seconds, left] : {std::pair{90, 90}, {0, 0}, {-1, 0}, {INT32_MIN, 0}})
        EXPECT_EQ((ActivityRecord{.seconds = seconds}.secondsLeft()), left) << seconds;

    // value;price;vipLevel;limit;rewards;bought;name, every field a number of its own; a reward list left
    // empty still takes its place.
    const auto boxes =
        parseCheapBoxes("50;120;3;4;Whetstone:6,Town Scroll:0;2;Box A*80;200;0;1;Royal Elixir:0;1;Box B");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(std::tie(boxes[0].value, boxes[0].price, boxes[0].vipLevel, boxes[0].limit, boxes[0].bought,
                         boxes[0].name),
                FieldsAre(50, 120, 3, 4, 2, "Box A"));
    EXPECT_THAT(boxes[0].rewards, ElementsAre(FieldsAre("Whetstone", 0, 6)));
    EXPECT_THAT(std::tie(boxes[1].value, boxes[1].price, boxes[1].vipLevel, boxes[1].limit, boxes[1].bought,
                         boxes[1].name),
                FieldsAre(80, 200, 0, 1, 1, "Box B"));
    EXPECT_TRUE(boxes[1].rewards.empty());

    EXPECT_THAT(parseLotteryRecords("Aldra,Whetstone,3#Brom,Royal Elixir,12#Cato"),
                ElementsAre(FieldsAre("Aldra", "Whetstone", 3), FieldsAre("Brom", "Royal Elixir", 12),
                            FieldsAre("Cato", "", 0)));
    EXPECT_EQ(parseResultPair("2*35"), std::make_pair(2, 35));
    EXPECT_EQ(parseResultPair("1"), std::make_pair(1, 0));
}

}  // namespace
