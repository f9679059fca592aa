#include <gtest/gtest.h>

#include <array>
#include <string>

#include "activity/instances/run_mgrs.h"
#include "net/net_message.h"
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
    const Case cases[] = {
        {GoalShape::kGoalCountRequiredSeconds, "0#2#10#90", {0, 2, 10, 90}},
        {GoalShape::kGoalCountRequiredSeconds, "3#2", {3, 2, 0, 0}},
        {GoalShape::kGoalCountRequiredSeconds, "", {}},
        {GoalShape::kGoalCountRequiredSeconds, "1##4#5", {1, 4, 5, 0}},
        {GoalShape::kGoalCountSeconds, "1#4#60", {.goal = 0, .count = 4, .seconds = 60}},
        {GoalShape::kGoalCountSeconds, "2", {.goal = 1}},
        {GoalShape::kGoalCountSeconds, "", {.goal = -1}},
        {GoalShape::kGoalSeconds, "5#120", {.goal = 5, .seconds = 120}},
        {GoalShape::kGoalSeconds, "x#", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRunGoal(c.shape, c.body), c.goal) << c.body;
}

class InstanceRuns : public WorldTest {
protected:
    void TearDown() override {
        for (instances::RunMgr* run : runs()) {
            run->CloseResultLayer();
            run->ClosePromptLayer();
            run->CloseTimerLayer();
        }
        WorldTest::TearDown();
    }

    static std::array<instances::RunMgr*, 4> runs() {
        return {DemonMgr::Inst(), TownMgr::Inst(), ZgjdMgr::Inst(), BsclMgr::Inst()};
    }
};

TEST_F(InstanceRuns, GoalOpensThePanelAndRunOverClosesEverything) {
    struct Case {
        int recog;
        int param1;
        instances::RunMgr* run;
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
        c.run->CreatePromptLayer();

        server.send(
            {.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 3, .body = "Whetstone#3|0,150"});
        ASSERT_NE(c.run->GetResultLayer(), nullptr);
        server.send({.id = 942, .recog = c.recog, .param1 = c.param1, .param2 = 2, .body = "0"});
        EXPECT_EQ(c.run->GetTimerLayer(), nullptr);
        EXPECT_EQ(c.run->GetPromptLayer(), nullptr);
        EXPECT_EQ(c.run->GetResultLayer(), nullptr);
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
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 4, .body = "0"});
    EXPECT_EQ(DemonMgr::Inst()->GetResultLayer(), nullptr);
    EXPECT_NE(DemonMgr::Inst()->GetTimerLayer(), nullptr);
    EXPECT_FALSE(server.sent(5285));
}

TEST_F(InstanceRuns, IgnoresAnEmptyBodyAndTakesTheLongest) {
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
