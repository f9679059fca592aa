/*
 * Feeds the activity tracker on the main screen with server messages and checks what it shows and
 * what it sends back. Message 942 with recog 1 starts or ends an activity, picked by param1, while
 * 5187 carries the requests one way and the answers the other. Requests wait in the server double
 * until a test takes them, so the expectations must follow the order in which the tracker sends.
 */
#include "activity/center/activity_mgr.h"
#include "engine/ui/widgets.h"
#include "hud/missions/mission_mgr.h"
#include "support/world_test.h"

namespace {

class ActivityTracker : public WorldTest {
protected:
    void sendBrawlState(int state, int seconds = 0) {
        server.send({.id = 942, .recog = 1, .param1 = 3, .param2 = state, .param3 = seconds, .body = "x"});
    }

    void sendEscortState(int state) {
        server.send({.id = 942, .recog = 1, .param1 = 5, .param2 = state, .body = "x"});
    }

    void expectRequest(int recog, int param1) {
        const auto request = server.next(5187);
        EXPECT_EQ(request.recog, recog);
        EXPECT_EQ(request.param1, param1);
    }

    void giveUp(int question) {
        game.tap("giveup_btn");
        EXPECT_TRUE(game.showsString(question));
        game.tap("btn_confirm");
    }
};

TEST_F(ActivityTracker, BrawlCountsDownPollsAndIsGivenUp) {
    // The last ten minutes are a phase of their own: 603 - 600 leaves 3 seconds on the first
    // clock. After 4.2 seconds 599 are left, shown as 00:09:59 under the other caption.
    sendBrawlState(2, 603);
    expectRequest(100, 0);
    EXPECT_TRUE(game.showsString(4639));
    EXPECT_EQ(game.textOf("time_valve"), "00:00:03");
    EXPECT_EQ(game.textOf("rank_valve"), "Unranked");

    game.run(4.2f);
    EXPECT_TRUE(game.showsString(4638));
    EXPECT_EQ(game.textOf("time_valve"), "00:09:59");
    EXPECT_EQ(server.takeAll(5187).size(), 1u);
    server.send({.id = 5187, .recog = 100, .param2 = 42, .param3 = 3});
    EXPECT_EQ(game.textOf("score_valve"), "42");
    EXPECT_EQ(game.textOf("rank_valve"), "3");
    settle();
    game.picture("tracker_brawl");

    // Turning the question down must send nothing; the request goes out on the confirmation alone.
    game.tap("giveup_btn");
    game.tap("btn_ret");
    EXPECT_FALSE(server.sent(5187));
    giveUp(4604);
    expectRequest(50, 1);
    // The layer goes at once, but the activity stays tracked until the server's answer arrives.
    EXPECT_FALSE(game.shows("main_activity_layer"));
    EXPECT_EQ(ActivityMgr::inst()->trackedActivity(), 3);
    server.send({.id = 5187, .recog = 50, .param1 = 1});
    EXPECT_EQ(ActivityMgr::inst()->trackedActivity(), 0);
}

TEST_F(ActivityTracker, ClockRestartsAndStopsAtZero) {
    // The same ten minutes come off here: 4325 - 600 = 3725 seconds, which is 1 hour, 2 minutes
    // and 5 seconds.
    server.send({.id = 5187, .recog = 20, .param1 = 10, .param2 = 2, .body = "a:b,1,4325"});
    EXPECT_EQ(game.textOf("time_valve"), "01:02:05");
    sendBrawlState(2, 2);
    game.run(5);
    EXPECT_EQ(game.textOf("time_valve"), "00:00:00");

    // The question outlives the tracker, and its answer then does nothing.
    game.tap("giveup_btn");
    sendBrawlState(0);
    game.step();
    server.clear();
    game.tap("btn_confirm");
    EXPECT_FALSE(server.sent(5187));
}

TEST_F(ActivityTracker, EscortStaysUntilTheServerEndsIt) {
    // A health update without a running escort must not bring up the tracker.
    ActivityMgr::inst()->updateYbHp(1);
    EXPECT_FALSE(game.shows("main_activity_layer"));
    sendEscortState(1);
    ActivityMgr::inst()->updateYbHp(0.5f);
    // The end of a brawl must leave the tracker of another activity alone.
    sendBrawlState(0);
    ASSERT_TRUE(game.shows("biaoche_progress"));
    EXPECT_EQ(game.find<engine::Bar>("biaoche_progress")->percent(), 50);
    settle();
    game.picture("tracker_escort");

    game.tap("continue_btn");
    expectRequest(51, 2);
    giveUp(4602);
    expectRequest(51, 3);
    // Unlike the brawl, the escort stays on screen after the confirmation, until state 0 arrives.
    EXPECT_TRUE(game.shows("biaoche_progress"));
    sendEscortState(0);
    EXPECT_FALSE(game.shows("main_activity_layer"));
}

TEST_F(ActivityTracker, CampBattleAndTowerSendTheirOwnRequests) {
    server.send({.id = 5187, .recog = 102, .param2 = 9, .param3 = 4});
    EXPECT_EQ(game.textOf("score_valve"), "9");
    giveUp(4606);
    expectRequest(4, 1);

    MissionMgr::Inst()->updateMainActivityLayer(0, 1);
    EXPECT_FALSE(game.find<engine::Widget>("continue_btn")->isEnabled());
    giveUp(4600);
    expectRequest(1, 2);
}

}  // namespace
