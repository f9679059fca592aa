/*
 * Checks the guild parsers and sort orders on hand-made input, without starting the client. Text
 * bodies are written out as literals, while binary records are padded to the byte offsets at which
 * the parsers read. Much of the input is short, overlong or out of range, which pins down where a
 * field ends and what a missing value becomes.
 */
#include "guild/guild_protocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/bytes.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> namesOf(const auto& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.name);
    return names;
}

TEST(GuildProtocol, GuildsGoByLevelThenByMembers) {
    // Level decides first: b and c share level 5, so their 9 and 4 members order them, and a's 10
    // members do not help it at level 3.
    std::vector<GuildMgr::GuildList> guilds{{.name = "a", .level = 3, .memberCount = 10},
                                            {.name = "b", .level = 5, .memberCount = 4},
                                            {.name = "c", .level = 5, .memberCount = 9}};
    guild::sortGuildList(guilds);
    EXPECT_THAT(namesOf(guilds), ElementsAre("c", "b", "a"));
}

TEST(GuildProtocol, OnlineMembersLeadByPositionThenFifthAndOfflineFollowByFourth) {
    using Member = GuildMgr::GuildMember;
    // Strong and vice tie on position 3, so 950 goes before 900. Among the offline, position is
    // ignored: 3 goes before 9 although off early has position 5.
    std::vector<Member> members{{.name = "off late", .position = 1, .fourth = 9},
                                {.name = "vice", .position = 3, .online = 1, .fifth = 900},
                                {.name = "master", .position = 1, .online = 1, .fifth = 1},
                                {.name = "off early", .position = 5, .fourth = 3},
                                {.name = "strong", .position = 3, .online = 1, .fifth = 950}};
    guild::sortMembers(members);
    EXPECT_THAT(namesOf(members), ElementsAre("master", "strong", "vice", "off early", "off late"));

    std::vector<Member> offline{{.name = "b", .fourth = 7}, {.name = "a", .fourth = 2}};
    guild::sortMembers(offline);
    EXPECT_THAT(namesOf(offline), ElementsAre("a", "b"));
}

TEST(GuildProtocol, MemberGroupsDropTheTitlesFirstCharacterAndIncompleteMembers) {
    // Groups are parted by # and their fields by /. The second group stops after two fields and
    // the third has an empty name, so Brenna alone remains.
    const auto members =
        guild::parseMembers("2/_Elder/Brenna/0/1/40/7/300/1/Cut/0/1#3/x#4/_Officer//0/0/0/0/0/0");
    ASSERT_EQ(members.size(), 1u);
    const GuildMgr::GuildMember& brenna = members.front();
    EXPECT_EQ(brenna.title, "Elder");
    EXPECT_EQ(brenna.name, "Brenna");
    EXPECT_EQ(brenna.position, 2);
    EXPECT_EQ(brenna.job, 1);
    EXPECT_EQ(brenna.level, 40);
    EXPECT_EQ(brenna.fourth, 7);
    EXPECT_EQ(brenna.fifth, 300);
    EXPECT_EQ(brenna.online, 1);
}

TEST(GuildProtocol, TheOpenGuildBodyNeedsSevenPartsAndReadsItsTags) {
    // Six parts, one short of the seven that must come before the first tag.
    EXPECT_FALSE(guild::parseOpenGuild("Wolves\r1\r2\r3\rAldric\r5"));
    const auto open = guild::parseOpenGuild(
        "Wolves\r1\r2\r3\rAldric\r5\r6\r<Notice>\rHunt at dusk\r<OutNotice>\rAll "
        "welcome\r<KillGuilds>\rCrows*60");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name, "Wolves");
    EXPECT_EQ(open->master, "Aldric");
    EXPECT_THAT(open->notice, ElementsAre("Hunt at dusk"));
    EXPECT_THAT(open->introduction, ElementsAre("All welcome"));
    // The seconds follow the star. The body has no tag for allies, and their list is then empty
    // instead of the whole body being refused.
    EXPECT_THAT(open->enemies, ElementsAre(GuildEnemy{"Crows", 60}));
    EXPECT_TRUE(open->allies.empty());
}

TEST(GuildProtocol, NamesEndWithinTheirFields) {
    // A length byte of 200 and no zero byte anywhere.
    std::string row(80, 'x');
    // The name's length byte is at 0 and the master's at 31. Both claim 200, and the fields' own
    // sizes of 29 and 31 cut them.
    row[0] = char(200);
    row[31] = char(200);
    EXPECT_EQ(guild::parseGuildRow(row).name, std::string(29, 'x'));
    EXPECT_EQ(guild::parseGuildRow(row).master, std::string(31, 'x'));
    EXPECT_EQ(guild::parseGuildRow(base::ByteWriter().countedText("Crows", 29).str()).name, "Crows");

    std::string applicant(40, 'y');
    applicant[0] = char(255);
    EXPECT_EQ(guild::parseApplicant(applicant).name, std::string(30, 'y'));
    // Four equal bytes give the same number in either byte order.
    EXPECT_EQ(guild::parseApplicant(std::string(100, '\x05')).fightPower, 0x05050505);

    std::string boss(GuildMgr::OneBossData::kSize, 'z');
    // Byte 0 is the boss's number, so the name's length byte is at 1. The two later texts have no
    // zero byte to end them and run to the full 251 and 103.
    boss[1] = char(250);
    const GuildMgr::OneBossData parsed = guild::parseBoss(boss);
    EXPECT_EQ(parsed.name, std::string(40, 'z'));
    EXPECT_EQ(parsed.description.size(), 251u);
    EXPECT_EQ(parsed.dropText.size(), 103u);
}

TEST(GuildProtocol, EnemyEntriesAreCutAtTheirFirstStarAndKeepNoSecondsBelowZero) {
    // What follows the first star is read as a number: "12*34" gives 12, while the "*300" left of
    // "Crows**300" gives 0.
    const std::pair<std::string_view, GuildEnemy> entries[] = {
        {"Crows*3725", {"Crows", 3725}}, {"Crows", {"Crows", 0}},      {"Crows*-60", {"Crows", 0}},
        {"Crows*12*34", {"Crows", 12}},  {"Crows**300", {"Crows", 0}}, {"*300", {"", 300}},
    };
    for (const auto& [entry, enemy] : entries) EXPECT_EQ(guild::parseEnemy(entry), enemy) << entry;
    // A declared enmity needs a name and seconds.
    const std::pair<std::string_view, bool> answers[] = {
        {"Crows*300", true}, {"Crows**300", true}, {"Crows", false},
        {"Crows*", false},   {"*300", false},      {"", false},
    };
    // Here empty parts are skipped, so "Crows**300" still has a name and seconds, whereas "*300"
    // has a single part and is refused.
    for (const auto& [text, taken] : answers)
        EXPECT_EQ(guild::parseEnemyAnswer(text).has_value(), taken) << text;
    // Empty parts of an answer do not count.
    EXPECT_EQ(guild::parseEnemyAnswer("*Crows*300"), (GuildEnemy{"Crows", 300}));
    EXPECT_EQ(guild::parseEnemyAnswer("Crows**-5"), (GuildEnemy{"Crows", 0}));
}

TEST(GuildProtocol, BossesAndTheDissolvingCountKeepNoSecondsBelowZero) {
    const std::pair<int32_t, int> seconds[] = {
        {75, 75}, {0, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, INT32_MAX}};
    for (const auto& [sent, read] : seconds) {
        // The seconds are at byte 56 of a boss record. In the build info the count is at 36,
        // behind another number at 32.
        const std::string boss = base::ByteWriter().padTo(56).i32(sent).u8(2).str();
        EXPECT_EQ(guild::parseBoss(boss).secondsLeft, read) << sent;
        GuildMgr::GuildInfo info;
        guild::readBuildInfo(base::ByteWriter().padTo(32).i32(1).i32(sent).str(), info);
        EXPECT_EQ(info.dissolveCountdown, read) << sent;
    }
    // An hour set later is kept as the record's byte keeps it.
    EXPECT_EQ(guild::bossHour(21), 21);
    // Only the low byte is kept: 263 becomes 7, and -1 becomes 255.
    EXPECT_EQ(guild::bossHour(256 + 7), 7);
    EXPECT_EQ(guild::bossHour(-1), 255);
}

TEST(GuildProtocol, ABossListIsRefusedEmptyOrPastItsLongestAndKeepsDropsByPlace) {
    EXPECT_FALSE(guild::parseBossList(""));
    EXPECT_FALSE(guild::parseBossList(std::string(guild::kMostText + 1, '\0')));
    // The drops begin at byte 313, after the description of 251 bytes that starts at 62.
    const std::string boss = base::ByteWriter().u8(7).padTo(313).bytes("12#34").str();
    base::ByteWriter body;
    // A count, then a length before each record. The second length is 0, and that record still
    // makes a boss with no drops.
    body.u16(2).u32(static_cast<uint32_t>(boss.size())).bytes(boss).u32(0);
    const auto list = guild::parseBossList(body.str());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->bosses.size(), 2u);
    EXPECT_EQ(list->bosses[0].number, 7);
    // Drops are keyed by place in the list, from 1, and not by the boss's number, which is 7 here.
    EXPECT_THAT(list->drops.at(1), ElementsAre(12, 34));
    EXPECT_TRUE(list->drops.at(2).empty());
}

TEST(GuildProtocol, AShortBuildInfoReadsMissingBytesAsZero) {
    GuildMgr::GuildInfo info;
    // A value from before must not survive: the body ends after five 16-bit fields, and the count
    // it lacks is read as 0.
    info.dissolveCountdown = 77;
    guild::readBuildInfo(base::ByteWriter().u16(4).u16(3).u16(0).u16(40).u16(12).str(), info);
    EXPECT_EQ(info.rank, 4);
    EXPECT_EQ(info.level, 3);
    EXPECT_EQ(info.maxMembers, 40);
    EXPECT_EQ(info.memberCount, 12);
    EXPECT_EQ(info.funds, 0);
    EXPECT_EQ(info.dissolveCountdown, 0);
    EXPECT_FALSE(info.dissolving);
}

TEST(GuildProtocol, LogFieldsKeepWhatFollowsTheColon) {
    // Lines are parted by / and fields by commas. A field without a colon, such as c or e, becomes
    // an empty text but keeps its place.
    EXPECT_THAT(guild::parseLog("a:1,b:Brenna,c/d:2,e"),
                ElementsAre(ElementsAre("1", "Brenna", ""), ElementsAre("2", "")));
    const GuildDonateOption option = guild::parseDonateOption("7;2");
    EXPECT_EQ(option.kind, 7);
    EXPECT_EQ(option.currency, 2);
    EXPECT_EQ(option.remainingTimes, 0);
}

}  // namespace
