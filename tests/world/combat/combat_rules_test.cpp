/*
 * Checks the combat rules that need no running game: whether and in which direction a skill may be
 * launched, how skill lists and effect descriptions are read, and which skill the robot takes.
 * Each test hands plain values to a function and compares the result, mostly from tables of cases.
 * No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/bytes.h"
#include "common/util/packed_code.h"
#include "engine/io/xml.h"
#include "world/auto/robot_tactics.h"
#include "world/skills/effect_description.h"
#include "world/skills/launch_rules.h"
#include "world/skills/skill_protocol.h"

namespace {

using Cell = pathFind::PathPoint;
constexpr Cell kCaster{20, 20};
constexpr int kFacing = 5;

// The target is given as an offset from the caster. The facing of 5 matches none of the directions
// expected of a turning skill in the first table, so a 5 in a result means that the caster did not
// turn.
skill::Situation aimedAt(int dx, int dy) {
    return {.caster = kCaster, .facing = kFacing, .targetNamed = true, .target = Cell(20 + dx, 20 + dy)};
}

// Directions run clockwise from 0 for up, with y growing downwards: 1,-1 gives 1 and 5,1 gives 3.
// A far shot turns the caster even when the target is too far, as at 6,0, while skill 27 at 4,0
// leaves the facing alone.
TEST(LaunchRules, EachConditionJudgesTheDistance) {
    const struct {
        int skill, dx, dy, result, direction;
    } cases[] = {
        {0, 1, -1, 1, 1},        {0, 2, 0, -2, kFacing},  {0, 0, 0, -1, kFacing},   // close combat
        {1, 5, 1, 1, 3},         {1, 6, 0, -3, 2},        {1, 0, -7, 1, 0},         // far shot
        {1, 0, 8, -3, 4},        {1, 0, 0, -1, kFacing},  {22, 1, 0, -1, kFacing},  // 22 needs a cell
        {27, 4, 0, -3, kFacing}, {27, 3, 0, 1, 2},        {61, 4, 0, 1, 2},         // by table
        {61, 5, 0, -3, kFacing}, {61, 0, 0, -3, kFacing}, {31, 9, 9, 1, kFacing},   // 31 needs nothing
        {99, 1, 0, -1, kFacing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " at " << c.dx << "," << c.dy);
        const auto verdict = skill::judgeLaunch(c.skill, aimedAt(c.dx, c.dy));
        EXPECT_EQ(verdict.result, c.result);
        EXPECT_EQ(verdict.direction, c.direction);
    }
}

TEST(LaunchRules, AShotByTableCountsOneCellAsideAsStraight) {
    // Row dy + 4 and column dx + 4 hold the expected direction. For 4,1 that is row 5, column 8, a
    // 2: straight to the right, where a far shot at 5,1 goes diagonally. The dot marks the
    // caster's own cell, which the loop skips.
    const char* rows[] = {"777000111", "777000111", "777000111", "666701222", "6666.2222",
                          "666543222", "555444333", "555444333", "555444333"};
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            if (dx == 0 && dy == 0) continue;
            EXPECT_EQ(skill::judgeLaunch(61, aimedAt(dx, dy)).direction, rows[dy + 4][dx + 4] - '0')
                << dx << "," << dy;
        }
    }
}

TEST(LaunchRules, ManaCoolDownAndAVanishedTargetHoldALaunchBack) {
    auto now = aimedAt(1, 0);
    now.cooling = true;
    EXPECT_EQ(skill::judgeLaunch(1, now).result, -5);
    now.enoughMana = false;
    // The skill is still cooling, so 99 instead of -5 shows that mana is judged first.
    EXPECT_EQ(skill::judgeLaunch(61, now).result, 99);
    EXPECT_EQ(skill::judgeLaunch(26, now).result, 1) << "close combat asks for neither";
    // A target that is named but has no cell has vanished, which stops skill 15. With no target
    // named it goes ahead, even though mana is still short and the cooldown still runs.
    now.target.reset();
    EXPECT_EQ(skill::judgeLaunch(15, now).result, -1);
    now.targetNamed = false;
    EXPECT_EQ(skill::judgeLaunch(15, now).result, 1);
}

TEST(SkillProtocol, AListEndsAtTheRecordThatTheBodyLacksAndShortRecordsArePadded) {
    base::ByteWriter body;
    // The body promises three records, each preceded by its length. The first has 20 bytes, with
    // the mana cost at offset 18. The second claims 76 but only two follow, so the list ends after
    // one.
    body.u16(3).u32(20).u16(11).padTo(6 + 18).u16(7).u32(76).u16(12);
    const auto table = skill::parseRulesList(body.str());
    ASSERT_EQ(table.value().size(), 1U);
    EXPECT_EQ(table->front().manaCost, 7);
    // The cooldown would start at byte 24, past the record's 20 bytes, so it is read as 0; the 300
    // ms are what the client adds.
    EXPECT_EQ(table->front().coolDownMs, 300);
    EXPECT_FALSE(skill::parseRulesList(""));
    EXPECT_FALSE(skill::parseLearnedList(std::string(4097, '\0')));
    // Asking for 5 gives the last of the five entries and must not read beyond them.
    EXPECT_EQ((skill::Rules{.points = {1, 2, 3, 4, 5}}.pointsFor(5)), 5);
}

TEST(EffectDescription, AttributesCountByPositionAndMayBeMissing) {
    const auto read = [](const char* text) { return readEffectDescription(engine::parseXml(text).value()); };
    const auto whole = read(R"(<e a="x" b="3" c="" d="5" e="250" f="8,1,1" g="fire" h="abc"/>)");
    // The empty third value becomes -1, meaning no animation. The 250 further on is in
    // milliseconds and is expected as 0.25 s.
    EXPECT_EQ(std::tuple(whole.castAnimation, whole.projectileAnimation, whole.hitAnimation),
              std::tuple(3, -1, 5));
    EXPECT_FLOAT_EQ(whole.delay, 0.25f);
    EXPECT_EQ(whole.castDirections, 8);
    EXPECT_EQ(whole.castSound, packCode("fire"));
    // A sound code of three letters does not count, unlike the four of the cast sound.
    EXPECT_EQ(whole.hitSound, 0);
    // Two numbers where three are needed fall back to a single direction. An attribute left out
    // altogether, as in the next line, reads like an empty one.
    EXPECT_EQ(read(R"(<e a="x" b="" c="" d="" e="" f="8,1"/>)").castDirections, 1);
    EXPECT_EQ(read(R"(<e a="x" b="3"/>)").hitAnimation, -1);
}

TEST(RobotTactics, EachJobTakesItsBestUsefulSkill) {
    const struct {
        FightSituation situation;
        std::set<int> able;
        std::optional<int> expected;
    } cases[] = {
        {{.job = 0}, {12, 25, 26, 61}, 26},
        {{.job = 0, .monstersAroundPlayer = 2}, {12, 25}, 25},
        {{.job = 0, .monstersAroundPlayer = 1}, {12, 25}, 12},
        {{.job = 0}, {}, 0},
        {{.job = 1}, {1, 11, 31}, 31},
        {{.job = 1, .monstersAroundTarget = 1, .hasShield = true}, {11, 23, 31, 33}, 33},
        {{.job = 1}, {1, 11, 77}, 11},
        {{.job = 1}, {77}, std::nullopt},
        {{.job = 1, .knowsSkills = false}, {}, 0},
        {{.job = 2, .targetLacksPoison = true}, {6, 13, 15, 30}, 30},
        {{.job = 2, .hasSummon = true, .targetLacksPoison = true}, {6, 13, 15, 30}, 6},
        {{.job = 2, .hasSummon = true}, {6, 13, 15, 30}, 15},
        {{.job = 2, .hasSummon = true, .hasHolyArmour = true}, {6, 13, 15, 30}, 13},
    };
    // The situation is copied because the table is constant and the callback has to be set. The
    // job 1 cases tell two outcomes apart: a wizard who knows skills but can use none gets no
    // choice at all, while one who knows none gets 0, the plain attack.
    for (const auto& c : cases) {
        FightSituation situation = c.situation;
        situation.isAble = [&](int id) { return c.able.contains(id); };
        EXPECT_EQ(chooseRobotSkill(situation), c.expected) << "case " << &c - cases;
    }
}

}  // namespace
