/*
 * Feeds literal bodies to the activity parsers and compares whole records, without a game or a
 * server. FieldsAre matches members by their order in the struct, so moving a member breaks these
 * tests even when parsing stays right.
 */
#include "activity/center/activity_protocol.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ActivityProtocol, TakesBodiesOfOneTo1023Bytes) {
    const auto textOf = [](std::string_view body) {
        return base::boundedText(body, activity::kLongestBody, base::TextEnd::FirstZero);
    };
    EXPECT_FALSE(textOf(""));
    // The limit itself is refused: 1023 bytes pass and 1024 do not.
    EXPECT_TRUE(textOf(std::string(1023, 'a')));
    EXPECT_FALSE(textOf(std::string(1024, 'a')));
    EXPECT_EQ(textOf(std::string("ab\0cd", 5)), "ab");
}

TEST(ActivityProtocol, ReadsFieldsByPositionAndMissingOnesAsZero) {
    // The fields holding 92, 93 and 96 are passed over and appear in no record.
    EXPECT_THAT(activity::parseList("4;1;92;93;30;Escort;96;7;Open;9;2;1*5;1"),
                ElementsAre(FieldsAre(4, 1, 30, "Escort", 7, "Open", 9, 2, 1),
                            FieldsAre(5, 1, 0, "", 0, "", 0, 0, 0)));
    // Item 11 has no count and reads 0.
    EXPECT_THAT(activity::parseTask("4*All day*30*3*One#Two*10:2;11*6*7*-1"),
                FieldsAre(4, "All day", 30, 3, ElementsAre("One", "Two"),
                          ElementsAre(ItemBase{10, 2}, ItemBase{11, 0}), 6, 7, "-1"));
    EXPECT_THAT(activity::parseProgress("20;10:2#11:3;1*40"),
                ElementsAre(FieldsAre(20, ElementsAre(ItemBase{10, 2}, ItemBase{11, 3}), 1),
                            FieldsAre(40, ElementsAre(), 0)));
    EXPECT_THAT(activity::parseArenaConditions("x#3,6#21:00#13#14#15#16#17"),
                FieldsAre(ElementsAre(3, 6), "21:00", 13, 14, 15, 16, 17));
    EXPECT_THAT(activity::parseArenaConditions("x#3#21:00#13"),
                FieldsAre(ElementsAre(3), "21:00", 13, 0, 0, 0, 0));
}

TEST(ActivityProtocol, RankingsAreCutAndMarkAMissingScore) {
    // The limit of 2 drops Cy. Bo gets -1, as 0 could be a real score.
    EXPECT_THAT(activity::parseRanking("1/Ann/50/2#2/Bo#3/Cy/9", 2),
                ElementsAre(FieldsAre(1, "Ann", 50), FieldsAre(2, "Bo", -1)));
}

}  // namespace
