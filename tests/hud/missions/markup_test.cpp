/*
 * Checks the text parsers of missions and NPC talk without a running world, comparing what they
 * return with expected values. The markup solver splits a text into spans with a command and a
 * colour; the mission and NPC parsers first cut their input into fields, then fill in defaults for
 * what is missing. Both keep the result of the last accepted text when a new one is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/missions/mission_solver.h"
#include "hud/missions/npc_solver.h"

namespace {

using markup::Span;
using testing::ElementsAre;
using uiTag = NpcSolver::uiTag;

TEST(Markup, ReadsLinesAndTags) {
    // A span holds whether it starts a line, its text, its command and its colour. A line without
    // tags takes the first colour, 7, and keeps @ and # as plain letters; a line with tags takes 9
    // where a tag names none. What follows % in a tag is dropped, so c%#3 stays at 9. Text after
    // the last tag and a tag left open are dropped too.
    const std::pair<const char*, std::vector<Span>> cases[] = {
        {"", {}},
        {"plain @ #1", {{true, "plain @ #1", "", 7}}},
        {"<Kill><Wolf King@GotoMon,C002,3,4,Wolf#1002%x>",
         {{true, "Kill", "", 9}, {false, "Wolf King", "@GotoMon,C002,3,4,Wolf", 1002}}},
        {"<a> <b>, <c%#3>lost",
         {{true, "a", "", 9}, {false, "b", "", 9}, {false, ", ", "", 9}, {false, "c", "", 9}}},
        {"See <him#2><open", {{true, "See ", "", 9}, {false, "him", "", 2}}},
        {"one\\ \\\\ \\<two>\\ \\", {{true, "one", "", 7}, {true, "", "", 7}, {true, "two", "", 9}}},
        {"><", {}},
    };
    for (const auto& [text, spans] : cases) EXPECT_EQ(markup::SolveTxtContent(text, 7, 9), spans) << text;
}

TEST(MissionText, GivesOneRecordATypeField) {
    missionSolver solver;
    // The title before the first Type belongs to no record. Both * and $ start a field, so Desc
    // still joins the record above it.
    solver.SetMissionString(
        "QMission*Title|nobody's*Type|2|1|5$Title|Errand$Btn|4$Odd*Type|1|3|0$Title|Kill wolves||"
        "*Desc|Late|12$Item|a:1||b|c:3|d:4|e:5|f:6");
    ASSERT_EQ(solver.GetMissInfo().size(), 2U);

    const auto story = solver.GetMissInfoByType(1).at(0);
    EXPECT_EQ(story.quickId, 3);
    EXPECT_THAT(story.title, ElementsAre(Span{true, "Kill wolves", "", 255}));
    EXPECT_THAT(story.description, ElementsAre(Span{true, "Late", "", 12}));
    ASSERT_EQ(story.rewards.size(), 5U);
    // The empty reward is skipped and a missing count reads as 0, so b comes second; f, the sixth,
    // is cut.
    EXPECT_EQ(story.rewards[1], (missionSolver::Rewards{"b", 0}));

    const auto errand = solver.GetMissInfoByType(2).at(0);
    EXPECT_EQ(std::tie(errand.section, errand.quickCount, errand.button), std::tuple(2, 5, 4));
    EXPECT_EQ(errand.descriptionText(), "");

    // A text this long is refused, and the two records from before stay.
    solver.SetMissionString("QMission*Type|3" + std::string(2048, ' '));
    EXPECT_EQ(solver.GetMissInfo().size(), 2U);
}

TEST(NpcText, GivesEachKindOfLine) {
    NpcSolver solver;
    EXPECT_EQ(solver.SetMissionString("Guard/goal|a:1/x$Txt|<Img><Yes@accept#5>||8|9$Img|1|0|0|2|3|face"
                                      "$Btn|1|0|2|3|Go||@go$Item|Axe|1|2|3|axe$$Txt|plain|12"),
              6);
    EXPECT_EQ(solver.GetName(), "Guard");
    EXPECT_EQ(solver.GetItemStr(), "goal|a:1");
    // The empty part between the two $ signs is a line of its own, which makes six. The last {} is
    // what a read past the end gives.
    const std::vector<NpcSolver::Line> lines = {
        {{uiTag::kText, 0, 8, 9, "Img", 253, ""}, {uiTag::kLink, 0, 0, 0, "Yes", 5, "@accept"}},
        {{uiTag::kImage, 1, 2, 3, "", 0, "face"}},
        {{uiTag::kButton, 1, 2, 3, "Go", 255, "@go"}},
        {{uiTag::kItem, 1, 2, 3, "Axe", 0, "axe"}},
        {},
        {{uiTag::kText, 0, 0, 0, "plain", 12, ""}},
        {},
    };
    for (const auto& line : lines) EXPECT_EQ(solver.GetNextLineTags(), line);

    EXPECT_EQ(solver.SetMissionString("No lines"), -1);
    EXPECT_EQ(solver.GetName(), "Guard");
}

TEST(NpcText, PlainTalkBreaksAtBackslashes) {
    const auto parts = NpcSolver::SolveNpcTalkContent(R"(Txt|1\2\3\4\5\6\7\8\9|5)");
    ASSERT_EQ(parts.size(), 8u);
    // Nine parts are cut to eight, and the colour stays 255 although the text names 5.
    EXPECT_EQ(parts.back(), (uiTag{.text = "8", .color = 255}));
    EXPECT_EQ(NpcSolver::CheckRPos(R"(a\b\)"), "a\nb\n");
}

}  // namespace
