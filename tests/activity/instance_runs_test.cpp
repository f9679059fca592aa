/*
 * Tests the four run managers, which share the RunMgr base, through their goal, result and leave
 * layers. Message 942 drives them: recog, in places with param1, picks the manager, and param2
 * picks the step. Step 0 opens the goal panel, 3 shows the result, 4 closes the result alone, and
 * 2 ends the run and closes all three layers. Answers go out as 5285 with the run's module in
 * recog. The layers are held by singletons, which is why the fixture closes them after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "activity/instances/run_mgrs.h"
#include "common/tables/string_table.h"
#include "common/windows/ui_node.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "net/net_message.h"
#include "support/scene_query.h"
#include "support/world_test.h"

namespace {

using instances::GoalShape;
using instances::parseRunGoal;
using instances::RunGoal;

TEST(RunGoalBody, ReadsEachShapeAndMissingFieldsAsZero) {
    struct Case {
        GoalShape shape;
        std::string_view body;
        RunGoal goal;
    };
    // Parts are split at # and empty ones dropped, so "1##4#5" reads as 1, 4, 5 and leaves the
    // seconds at 0. With kGoalCountSeconds the goal counts from 1 on the wire and from 0 in the
    // result: "1" becomes 0 and an empty body -1. The smallest int stays as it is, since taking 1
    // from it would overflow.
    const Case cases[] = {
        {GoalShape::kGoalCountRequiredSeconds, "0#2#10#90", {0, 2, 10, 90}},
        {GoalShape::kGoalCountRequiredSeconds, "3#2", {3, 2, 0, 0}},
        {GoalShape::kGoalCountRequiredSeconds, "", {}},
        {GoalShape::kGoalCountRequiredSeconds, "1##4#5", {1, 4, 5, 0}},
        {GoalShape::kGoalCountSeconds, "1#4#60", {.goal = 0, .count = 4, .seconds = 60}},
        {GoalShape::kGoalCountSeconds, "2", {.goal = 1}},
        {GoalShape::kGoalCountSeconds, "", {.goal = -1}},
        {GoalShape::kGoalCountSeconds, "-2147483648#1#5", {.goal = INT32_MIN, .count = 1, .seconds = 5}},
        {GoalShape::kGoalSeconds, "5#120", {.goal = 5, .seconds = 120}},
        {GoalShape::kGoalSeconds, "x#", {}},
        // A time below zero has run out.
        {GoalShape::kGoalCountRequiredSeconds, "1#2#3#-9", {1, 2, 3, 0}},
        {GoalShape::kGoalCountSeconds, "1#4#-60", {.goal = 0, .count = 4}},
        {GoalShape::kGoalSeconds, "5#-2147483648", {.goal = 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRunGoal(c.shape, c.body), c.goal) << c.body;
}

TEST(RunResultBody, ReadsPairsAndTheTwoFiguresAndMissingOnesAsZero) {
    struct Case {
        std::string_view body;
        std::vector<std::pair<std::string, int>> rewards;
        // The figures are named by their place among the comma-separated ones: in "0,150,300" the
        // leading 0 is passed over.
        int second, third;
    };
    // The part before the bar holds names and counts in turn, the part after it the figures. An
    // empty part is dropped, so a body that starts with a bar has its figures read as a reward's
    // name.
    const Case cases[] = {
        {"Whetstone#3|0,150,300", {{"Whetstone", 3}}, 150, 300},
        {"Whetstone#2#Healing Potion", {{"Whetstone", 2}, {"Healing Potion", 0}}, 0, 0},
        {"Whetstone#1||0,4,5", {{"Whetstone", 1}}, 4, 5},
        {"|0,4,5", {{"0,4,5", 0}}, 0, 0},  // an empty part moves the later ones up
        {"A#1|5", {{"A", 1}}, 0, 0},
        {"", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto result = instances::parseRunResult(c.body);
        std::vector<std::pair<std::string, int>> rewards;
        for (const auto& reward : result.rewards) rewards.emplace_back(reward.name, reward.count);
        EXPECT_EQ(rewards, c.rewards) << c.body;
        EXPECT_EQ(std::pair(result.second, result.third), std::pair(c.second, c.third)) << c.body;
    }
}

class InstanceRuns : public WorldTest {
protected:
    // The managers outlive the test and hold their layers, so all three kinds are closed for all
    // four managers while the world still stands.
    void TearDown() override {
        for (instances::RunMgr* run : runs()) {
            run->CloseResultLayer();
            run->ClosePromptLayer();
            run->CloseTimerLayer();
        }
        WorldTest::TearDown();
    }

    // Gives the four as their common base, so that one loop can treat them alike.
    static std::array<instances::RunMgr*, 4> runs() {
        return {DemonMgr::Inst(), TownMgr::Inst(), ZgjdMgr::Inst(), BsclMgr::Inst()};
    }
};

TEST_F(InstanceRuns, GoalOpensThePanelAndRunOverClosesEverything) {
    struct Case {
        int recog;
        int param1;
        instances::RunMgr* run;
        // The module is what the answer carries in recog. It can differ from the recog that came
        // in: the first two runs share 100 and are told apart by param1, yet they answer with 1
        // and 2.
        int module;
    };
    const Case cases[] = {
        {100, 1, DemonMgr::Inst(), 1},
        {100, 2, TownMgr::Inst(), 2},
        {1600, 0, ZgjdMgr::Inst(), 1600},
        {1700, 3, BsclMgr::Inst(), 1700},
    };
    for (const auto& c : cases) {
        server.send({.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 0, .body = "1#2#10#90"});
        ASSERT_NE(c.run->GetTimerLayer(), nullptr) << c.recog;
        // The leave box is opened by hand, so that together with the goal panel and the result all
        // three layers are up when the run ends.
        c.run->CreatePromptLayer();

        server.send(
            {.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 3, .body = "Whetstone#3|0,150"});
        ASSERT_NE(c.run->GetResultLayer(), nullptr);
        server.send({.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 2, .body = "0"});
        EXPECT_EQ(c.run->GetTimerLayer(), nullptr);
        EXPECT_EQ(c.run->GetPromptLayer(), nullptr);
        EXPECT_EQ(c.run->GetResultLayer(), nullptr);
        // Ending the run under an open result sends the same answer as the result's own cross,
        // param1 1.
        const auto answer = server.next(5285);
        EXPECT_EQ(answer.recog, c.module);
        EXPECT_EQ(answer.param1, 1);
        EXPECT_EQ(answer.param2, 0);

        // Without an open result the run ends silently.
        server.send({.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 2, .body = "0"});
        EXPECT_FALSE(server.sent(5285));
    }
}

TEST_F(InstanceRuns, RewardTakenClosesOnlyTheResult) {
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 0, .body = "0#2#10#90"});
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 3, .body = "Whetstone#3"});
    // Step 4 differs from step 2 in two ways: the goal panel stays, and nothing is answered.
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 4, .body = "0"});
    EXPECT_EQ(DemonMgr::Inst()->GetResultLayer(), nullptr);
    EXPECT_NE(DemonMgr::Inst()->GetTimerLayer(), nullptr);
    EXPECT_FALSE(server.sent(5285));
}

TEST_F(InstanceRuns, IgnoresAnEmptyBodyAndTakesTheLongest) {
    // Hands the message straight to the manager, without the server in between, so that the body
    // can have an exact length. It reports whether a result is open afterwards, which means that
    // the empty body must be tried first: a result opened by the longest one would stay.
    auto resultWith = [](size_t length) {
        netMessage message(942, 0, 3, 0, 0, 1600);
        message.WriteData(std::string(length, 'a'));
        ZgjdMgr::Inst()->handleMessage(message);
        return ZgjdMgr::Inst()->GetResultLayer() != nullptr;
    };
    EXPECT_FALSE(resultWith(0));
    EXPECT_TRUE(resultWith(netMessage::kMaxBody));
}

}  // namespace

namespace {

// Collects the item cells among the shown nodes under a list, in the order in which the nodes are
// given. The pointers belong to the scene, so they are fetched again after a message has changed
// the list.
std::vector<GoodsItem*> cellsIn(harness::Driver& game, const std::string& list) {
    std::vector<GoodsItem*> cells;
    for (engine::Node* node : harness::query::shownNodes(game.find(list))) {
        if (auto* cell = dynamic_cast<GoodsItem*>(node)) cells.push_back(cell);
    }
    return cells;
}

TEST_F(InstanceRuns, EveryLeaveBoxAsksAndOnlyYesAnswers) {
    struct Case {
        instances::RunMgr* run;
        const char* layout;
        int module;
        // Tells whether the yes button bears text 31107. The town shares the layout of the first
        // box but is expected to keep the caption "Leave" there.
        bool captions;
    };
    const Case cases[] = {
        {DemonMgr::Inst(), "demon_prompt_ui", 1, true},
        {TownMgr::Inst(), "demon_prompt_ui", 2, false},
        {ZgjdMgr::Inst(), "zgjd_prompt_ui", 1600, true},
        {BsclMgr::Inst(), "bscl_prompt_ui", 1700, true},
    };
    for (const auto& c : cases) {
        const std::string box = c.layout;
        c.run->CreatePromptLayer();
        EXPECT_EQ(game.textOf(box + "/Text"), tr(31105)) << c.module;
        EXPECT_EQ(game.showsText(tr(31107), box + "/button_yes"), c.captions) << c.module;
        EXPECT_EQ(game.showsText("Leave", box + "/button_yes"), !c.captions) << c.module;
        // Confirm stands left of cancel, as in every other box.
        const auto across = [&](const char* name) {
            return game.find<engine::Widget>(box + "/" + name)->screenBounds().center().x;
        };
        EXPECT_LT(across("button_yes"), across("button_no")) << c.module;
        game.picture("run_leave_box_" + std::to_string(c.module));
        game.tap(box + "/button_no");
        EXPECT_EQ(c.run->GetPromptLayer(), nullptr);
        // No has closed the box, so it is opened again for the cross. One check then covers both,
        // as neither may send anything.
        c.run->CreatePromptLayer();
        game.tap(box + "/close");
        EXPECT_FALSE(server.sent(5285));

        c.run->CreatePromptLayer();
        game.tap(box + "/button_yes");
        EXPECT_EQ(c.run->GetPromptLayer(), nullptr);
        // Leaving sends param1 0, which sets it apart from the 1 that a closed result sends.
        const auto leave = server.next(5285);
        EXPECT_EQ(std::tuple(leave.recog, leave.param1, leave.param2), std::tuple(c.module, 0, 0));
    }
}

TEST_F(InstanceRuns, TheTeamInstancesBoxesStandAFifthInAndTheTownLetsTouchesThrough) {
    const auto* box = ZgjdMgr::Inst()->CreatePromptLayer();
    // A fifth of the 1136x640 design is 227.2 across and 128 up.
    EXPECT_FLOAT_EQ(box->position().x, 1136.0f / 5);
    EXPECT_FLOAT_EQ(box->position().y, 640.0f / 5);
    // Closed before the town's box opens, so that it can't influence the modal check that follows.
    ZgjdMgr::Inst()->ClosePromptLayer();
    TownMgr::Inst()->CreateTownExitLayer();
    EXPECT_FALSE(UINode::Inst()->showsModal());
    TownMgr::Inst()->CloseTownExitLayer();
    // The same question asked of another run gives the opposite answer, which shows that the check
    // can tell the two apart.
    DemonMgr::Inst()->CreatePromptLayer();
    EXPECT_TRUE(UINode::Inst()->showsModal());
}

TEST_F(InstanceRuns, TheResultListsRewardsAddsLaterOnesAndAnswersByButton) {
    const std::string panel = "fmmj_activity_result_panel";
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 3, .body = "Whetstone#3|0,150,300"});
    ASSERT_TRUE(game.shows(panel));
    auto cells = cellsIn(game, panel + "/listview");
    ASSERT_EQ(cells.size(), 1u);
    // The reward comes as a name, and the cell must hold the item type that the name stands for.
    EXPECT_EQ(cells[0]->typeId(), 41);
    EXPECT_TRUE(game.showsText("3", panel + "/listview"));
    EXPECT_EQ(game.textOf(panel + "/t2"), tr(20890, 150));
    EXPECT_EQ(game.textOf(panel + "/t3"), tr(20890, 300));
    game.picture("run_result");

    // The buttons send their own number in param1 and the cross sends 1. None of them closes the
    // panel, since it waits for the server's next step.
    game.tap(panel + "/btn2");
    EXPECT_EQ(server.next(5285).param1, 2);
    game.tap(panel + "/btn3");
    EXPECT_EQ(server.next(5285).param1, 3);
    game.tap(panel + "/close");
    const auto closing = server.next(5285);
    EXPECT_EQ(std::tuple(closing.recog, closing.param1), std::tuple(1, 1));
    EXPECT_TRUE(game.shows(panel));

    // An unknown name gets no cell, and a name without a count counts 0.
    server.send(
        {.id = 942, .recog = 100, .param1 = 1, .param2 = 3, .body = "Nothing#2#Healing Potion|0,9,8"});
    cells = cellsIn(game, panel + "/listview");
    // The Whetstone of the first message is kept and the Healing Potion is added behind it, while
    // "Nothing" is skipped. The figures are replaced and not added up: the last one goes from 300
    // to 8.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->typeId(), 10);
    EXPECT_EQ(game.textOf(panel + "/t3"), tr(20890, 8));

    game.tap(cells[0]->getGoodsIcon());
    EXPECT_TRUE(game.shows("item_tip"));
}

TEST_F(InstanceRuns, RewardTakenMakesWayForTheTownResultWhoseCellsShowNoTooltip) {
    server.send({.id = 942, .recog = 100, .param1 = 2, .param2 = 0, .body = "3#120"});
    server.send({.id = 942, .recog = 100, .param1 = 2, .param2 = 1, .body = "4"});  // the town counts nothing
    server.send({.id = 942, .recog = 100, .param1 = 2, .param2 = 3, .body = "Whetstone#1|0,1,2"});
    const auto cells = cellsIn(game, "fmmj_activity_result_panel/listview");
    // Checked before cells[0] is used, since an empty list would make that access invalid.
    ASSERT_EQ(cells.size(), 1u);
    game.tap(cells[0]->getGoodsIcon());
    // The same tap opens a tooltip in the first run's result, so the town's cells are the
    // exception.
    EXPECT_FALSE(game.shows("item_tip"));
    game.tap("fmmj_activity_result_panel/btn1");
    // The town shares the result's layout with the first run, so the recog of 2 shows that the
    // button answers for the right manager.
    EXPECT_EQ(server.next(5285).recog, 2);
    server.send({.id = 942, .recog = 100, .param1 = 2, .param2 = 4, .body = "0"});
    EXPECT_FALSE(game.shows("fmmj_activity_result_panel"));
}

}  // namespace
