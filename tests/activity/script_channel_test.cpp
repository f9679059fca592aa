/*
 * Feeds activity messages to the client and checks what they store, show or answer. Some go
 * straight to ActivityMgr for the sake of its return code; the rest come through the server and
 * are judged by the screen, the stored data and the requests sent back. Several tests rely on the
 * state one message leaves for the next, so their sends must keep their order.
 */
#include "activity/center/activity_mgr.h"
#include "activity/script/script_to_client_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "net/net_client.h"
#include "platform/crash_log.h"
#include "support/world_test.h"

namespace {

class ScriptChannel : public WorldTest {
protected:
    static ActivityMgr& activities() { return *ActivityMgr::inst(); }

    static int resultOf(int id, int recog, std::string_view body) {
        // Recog is the last constructor argument, while the params come right after the id.
        netMessage message(id, 0, 0, 0, 0, recog);
        message.WriteData(body);
        return activities().handleMessage(message);
    }
};

TEST_F(ScriptChannel, RefusesEmptyEventsAndSwallowsUnknownOnes) {
    EXPECT_EQ(resultOf(942, 1111, ""), -1);
    EXPECT_FALSE(game.shows("level_leader"));
    // The codes tell two refusals apart: -1 above for an empty body, -2 for this one of 1024
    // bytes, which must not reach the screen either.
    EXPECT_EQ(resultOf(942, 1300, std::string(1024, 'a')), -2);
    EXPECT_FALSE(game.showsText("aaaa"));
    EXPECT_EQ(resultOf(942, 7, "x"), 1);
    EXPECT_EQ(resultOf(942, 7, std::string(netMessage::kMaxBody, 'x')), 1);  // the longest that comes
    EXPECT_EQ(platform::crashValue("lastActivity"), "MSG_SC_ACTIVITY_SCRIPT_GENERAL: recog:7, p1:0");
}

TEST_F(ScriptChannel, NoticeDoesNotAnswerAnEarlierQuestion) {
    bool answered = false;
    askToConfirm("Destroy it?", [&] { answered = true; });
    server.send({.id = 942, .recog = 1300, .body = "The gate is shut."});
    EXPECT_TRUE(game.showsText("The gate is shut."));
    // A notice asks nothing, so it has no second button that would do the same.
    EXPECT_FALSE(game.shows("btn_ret"));
    // The tap belongs to the notice now, so the callback left from the earlier question must not
    // run.
    game.tap("btn_confirm");
    EXPECT_FALSE(answered);
    // A question that follows has both again.
    askToConfirm("Destroy it?", [&] { answered = true; });
    EXPECT_TRUE(game.shows("btn_ret"));
}

TEST_F(ScriptChannel, PromptsCountDownAndAnswerWithTheirInstance) {
    server.send({.id = 942, .recog = 500, .param1 = 77, .param3 = 1, .body = "x"});
    // Nobody taps, so the prompt has to answer by itself, with the instance 77 from param1.
    game.run(8.5f);
    const auto answer = server.next(5285);
    EXPECT_EQ(answer.recog, 500);
    EXPECT_EQ(answer.param1, 77);

    server.send({.id = 942, .recog = 500, .param1 = 12, .param3 = 5, .body = "Enter the crypt?"});
    EXPECT_TRUE(game.showsText("Enter the crypt?"));
    game.tap("ok_btn");
    EXPECT_EQ(server.next(5285).param1, 12);
    EXPECT_EQ(ScriptToClientMgr::inst()->promptText(), "");
    // The answers' id is registered too, and what comes under it is left to the next handler.
    auto* prompts = ScriptToClientMgr::inst();
    // Several handlers can share an id, hence equal_range; the -1 below is what leaves the message
    // to the others.
    const auto [first, last] = prompts->connection()->handlers().equal_range(5285);
    EXPECT_TRUE(std::any_of(first, last, [&](const auto& entry) { return entry.second == prompts; }));
    EXPECT_EQ(prompts->handleMessage(netMessage(5285, 12, 0, 0, 0, 500)), -1);

    server.send({.id = 942, .recog = 500, .param3 = 3, .body = "x"});
    EXPECT_FALSE(ScriptToClientMgr::inst()->mayPop());
    // mayPop opens again after little more than one second, though the prompt was sent with 3 in
    // param3.
    game.run(1.1f);
    EXPECT_TRUE(ScriptToClientMgr::inst()->mayPop());
}

TEST_F(ScriptChannel, EachListEndsOneWaitAndIsMergedIntoTheStoredOne) {
    // Three waits are open and three lists follow. The second list has no body but still ends its
    // wait, so the game stays busy until the third.
    for (int wait = 0; wait < 3; ++wait) LoadingMgr::Inst()->SetLoading();
    server.send({.id = 5187, .recog = 0, .body = "4;0;0;0;30;Escort*5;0;0;0;20;Tower"});
    server.send({.id = 5187, .recog = 1});
    EXPECT_TRUE(game.isBusy());
    server.send({.id = 5187, .recog = 1, .body = "4;1;0;0;35;Escort"});
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(activities().GetActivityListviewDataMapIndex(4)->level, 35);
    EXPECT_EQ(activities().GetActivityListviewDataMapIndex(5)->name, "Tower");
    EXPECT_FALSE(activities().GetActivityListviewDataMapIndex(6));
}

TEST_F(ScriptChannel, AnswersAreStoredByTheirKind) {
    server.send({.id = 5187, .recog = 20, .param1 = 4, .body = "4*All day*30"});
    server.send({.id = 5187, .recog = 20, .body = "20;10:2;1*40;11:1;0"});
    server.send({.id = 5187, .recog = 20, .param2 = 1, .body = "1"});  // a reward's result, not a box
    server.send({.id = 6116, .body = "x#3#21:00#1#5"});
    EXPECT_EQ(activities().GetDescribeIndex(4)->timeText, "All day");
    EXPECT_EQ(activities().progressRewards().size(), 2u);
    EXPECT_TRUE(activities().msgBoxLines().empty());
    EXPECT_EQ(activities().arenaConditions().teamSize, 5);

    server.send({.id = 5187, .recog = 101, .body = "1/Ann/50"});
    server.send({.id = 5187, .recog = 103});
    // A ranking without a body changes nothing; the one with a body below fills the camp battle's
    // list and empties the brawl's.
    EXPECT_EQ(activities().brawl().ranking.size(), 1u);
    server.send({.id = 5187, .recog = 103, .body = "1/Bo/9#2/Cy/8"});
    EXPECT_TRUE(activities().brawl().ranking.empty());
    EXPECT_EQ(activities().campBattle().ranking.size(), 2u);

    // Param1 makes the difference to the reward's result above: with param2 at 1 in both, 4 gives
    // box lines and 0 gives none.
    server.send({.id = 5187, .recog = 20, .param1 = 4, .param2 = 1, .body = "One#Two"});
    EXPECT_EQ(activities().msgBoxLines(), (std::vector<std::string>{"One", "Two"}));
}

}  // namespace
