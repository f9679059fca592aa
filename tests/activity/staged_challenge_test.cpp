/*
 * Plays the server's part in a staged challenge and checks what the client shows, sends back and
 * buys. One test calls the body parsers directly; the others go through send(), where param1 picks
 * the kind of message, such as 1 for the stage panel or 2 for a stage result. The client answers
 * with 5285 requests whose param1 tells the choice: 1 leaves, 2 goes on, 3 and 4 confirm the two
 * boxes. server.next takes a request off, so a later server.sent looks for a new one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activity/instances/hlsy_activity_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/list_view.h"
#include "hud/main/main_item_mgr.h"
#include "items/cell/goods_item.h"
#include "net/net_message.h"
#include "support/host_log.h"
#include "support/world_test.h"

namespace {

using Reward = HlsyActivityMgr::ResultData;
using testing::ElementsAre;

TEST(StagedChallengeBodies, ReadFieldsCutTheBossAndCountMissingAsZero) {
    // The name field is cut to its middle part: "1Stone1Boss" gives "Stone", while a plain "Boss",
    // as the later tests send it, is shown whole.
    const hlsy::LeftInfo full = hlsy::parseLeftInfo("3;1Stone1Boss;40;100");
    EXPECT_EQ(std::tie(full.stage, full.bossName, full.bossLevel, full.seconds),
              std::make_tuple(3, "Stone", 40, 100));
    const hlsy::LeftInfo cut = hlsy::parseLeftInfo("3");
    EXPECT_EQ(std::tie(cut.bossName, cut.bossLevel, cut.seconds), std::make_tuple("", 0, 0));
    // A time below zero has run out.
    EXPECT_EQ(hlsy::parseLeftInfo("3;Boss;40;-90").seconds, 0);
    // "Healing Potion" has no "=", so it stays in the list with count 0 rather than being dropped.
    EXPECT_THAT(
        hlsy::parseRewards("Whetstone=2;Healing Potion"),
        ElementsAre(Reward{.name = "Whetstone", .count = 2}, Reward{.name = "Healing Potion", .count = 0}));
    EXPECT_TRUE(hlsy::parseRewards("").empty());
    // "#" splits the body into the reward list, the VIP level and the wait, here 3 and 45.
    const hlsy::StageResult stage = hlsy::parseStageResult("Whetstone=2#3#45");
    EXPECT_THAT(stage.rewards, ElementsAre(Reward{.name = "Whetstone", .count = 2}));
    EXPECT_EQ(std::tie(stage.requiredVip, stage.continueSeconds), std::make_tuple(3, 45));
    EXPECT_EQ(hlsy::parseStageResult("Whetstone=2#3#-45").continueSeconds, 0);
}

class StagedChallengeRun : public WorldTest {
protected:
    static constexpr const char* kPanel = "hlsy_activity_left_panel";
    static constexpr const char* kResult = "hlsy_activity_result_panel";

    // The windows are closed through the shared manager before the base class tears the world
    // down, so that none is left over for the next test.
    void TearDown() override {
        HlsyActivityMgr::inst()->CloseHlsyResultLayer();
        HlsyActivityMgr::inst()->CloseHlsyExitLayer();
        HlsyActivityMgr::inst()->CloseHlsyLeftLayer();
        WorldTest::TearDown();
    }
    void send(int param1, const std::string& body, int param2 = 0) {
        server.send({.id = 942, .recog = 200, .param1 = param1, .param2 = param2, .body = body});
    }
    std::string text(const std::string& name) { return game.textOf(std::string(kPanel) + "/" + name); }

    harness::HostLog host;
};

TEST_F(StagedChallengeRun, ThePanelCountsDownFromThreeSecondsOn) {
    send(1, "3;Boss;40;100");
    ASSERT_TRUE(game.shows(kPanel));
    EXPECT_EQ(text("curLevel"), tr(40027, 3));
    EXPECT_EQ(text("name"), "lv.40Boss");
    EXPECT_EQ(text("timer"), tr(40024, 1, 40));
    game.picture("staged_challenge_panel");
    // The first second takes four off, from 100 to 96, which reads as 1 and 36: the clock runs
    // three seconds ahead of the time sent.
    game.run(1);
    EXPECT_EQ(text("timer"), tr(40024, 1, 36));

    // Two seconds are fewer than the first tick takes off, so the clock is hidden after one second
    // instead of going below zero.
    send(1, "4;Boss;45;2");
    EXPECT_EQ(text("curLevel"), tr(40027, 4));
    game.run(1);
    EXPECT_FALSE(game.shows(std::string(kPanel) + "/timer"));

    // The next stage shows its clock again.
    send(1, "5;Boss;50;100");
    EXPECT_EQ(text("timer"), tr(40024, 1, 40));

    // A time from the lowest number has run out.
    send(1, "6;Boss;50;-2147483648");
    // -2147483648 is the lowest int, so taking anything off it would overflow. Counted as 0 like
    // other negative times, it just hides the clock at the first tick.
    game.run(1);
    EXPECT_FALSE(game.shows(std::string(kPanel) + "/timer"));
}

TEST_F(StagedChallengeRun, AStageResultGoesOnBySelfOnlyForItsVipLevel) {
    send(2, "Whetstone=2;Healing Potion=1#0#5");
    ASSERT_TRUE(game.shows(kResult));
    // A cell for each reward, of its item by name, with its count.
    const auto& rewards = *game.find<engine::ListView>(std::string(kResult) + "/listview");
    ASSERT_EQ(rewards.itemCount(), 2);
    // The first tuple fixes the element type, so the second can be bare braces. A count of 1 is
    // drawn as no number.
    for (const auto& [index, name, count] : {std::tuple(0, "Whetstone", "2"), {1, "Healing Potion", ""}}) {
        auto* cell = dynamic_cast<GoodsItem*>(rewards.item(index));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->typeId(), ItemDataMgr::Inst()->FindItemDataByName(name)->typeId) << name;
        EXPECT_EQ(game.textOf(*cell), count) << name;
    }
    EXPECT_TRUE(game.shows(std::string(kResult) + "/button_yes"));
    EXPECT_FALSE(game.shows(std::string(kResult) + "/btn"));
    EXPECT_FALSE(game.shows(std::string(kResult) + "/close"));
    EXPECT_EQ(game.textOf("hlsy_text1"), "vip0");
    EXPECT_EQ(game.textOf("hlsy_text2"), tr(40028, 5));
    game.picture("staged_challenge_result");
    // After four of the five seconds the text reads 1 and nothing is sent; the fifth sends the
    // request and closes the window.
    game.run(4);
    EXPECT_EQ(game.textOf("hlsy_text2"), tr(40028, 1));
    EXPECT_FALSE(server.sent(5285));
    game.run(1);
    const auto next = server.next(5285);
    EXPECT_EQ(std::tuple(next.recog, next.param1), std::tuple(200, 2));
    EXPECT_FALSE(game.shows(kResult));

    // A wait from the lowest number has run out.
    send(2, "Whetstone=2#0#-2147483648");
    EXPECT_EQ(game.textOf("hlsy_text2"), tr(40028, 0));
    // A wait of 0 still shows its window first; the request follows on the next tick.
    game.run(1);
    EXPECT_EQ(server.next(5285).param1, 2);
    EXPECT_FALSE(game.shows(kResult));

    // VIP 3 is above the hero's level, so six seconds outlast the wait of five without a request.
    // The window stays, and its button still goes on.
    send(2, "Whetstone=2#3#5");
    EXPECT_EQ(game.textOf("hlsy_text2"), tr(40028, 5));
    game.run(6);
    EXPECT_FALSE(server.sent(5285));
    game.tap(std::string(kResult) + "/button_yes");
    EXPECT_EQ(server.next(5285).param1, 2);
}

TEST_F(StagedChallengeRun, AStageResultsLeaveEndsTheRunBeforeItsCountDown) {
    send(1, "3;Boss;40;100");
    send(2, "Whetstone=2;Healing Potion=1#0#5");
    // Three of the five seconds are used up here, so the five run after the window closes would
    // pass the moment at which a surviving count-down sends.
    game.run(3);
    game.tap(std::string(kResult) + "/button_no");
    const auto leave = server.next(5285);
    EXPECT_EQ(std::tuple(leave.recog, leave.param1), std::tuple(200, 1));
    EXPECT_FALSE(game.shows(kResult));
    EXPECT_FALSE(game.shows(kPanel));
    // The count-down went with its window: no next stage follows.
    game.run(5);
    EXPECT_FALSE(server.sent(5285));
}

TEST_F(StagedChallengeRun, TheResetBoxBuysOnlyWhenConfirmed) {
    send(5, "Reset this stage?", 0);
    ASSERT_TRUE(game.showsText("Reset this stage?"));
    game.tap("btn_ret");
    EXPECT_FALSE(server.sent(5285));
    EXPECT_TRUE(host["buyItemWithYB"].empty());

    send(5, "Reset this stage?", 0);
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(5285).param1, 4);
    send(6, "Clear every stage?");
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(5285).param1, 3);
    // The host log holds both purchases in the order of the confirmations, the reset at 120 and
    // then the clearing at 20. The refused box adds none.
    EXPECT_THAT(
        host["buyItemWithYB"],
        ElementsAre(platform::HostValues{{"itemName", tr(991104)}, {"itemCount", 1}, {"itemPrice", 120}},
                    platform::HostValues{{"itemName", tr(991105)}, {"itemCount", 1}, {"itemPrice", 20}}));

    send(5, "The stage begins again.", 1);
    send(50, "The halls close at midnight.");
    EXPECT_TRUE(game.showsText("The halls close at midnight."));
}

TEST_F(StagedChallengeRun, LeavingAfterClearingAllSendsNothingAndAFinalResultLeaves) {
    send(1, "3;Boss;40;100");
    // Kinds 7 and 4 share the window and its single button, but leaving after 7 is silent, while
    // leaving after 4 sends the leave request.
    send(7, "Whetstone=1");
    ASSERT_TRUE(game.shows(std::string(kResult) + "/btn"));
    EXPECT_FALSE(game.shows("hlsy_text_panel"));
    game.picture("staged_challenge_cleared");
    game.tap(std::string(kResult) + "/btn");
    EXPECT_FALSE(server.sent(5285));
    EXPECT_FALSE(game.shows(kPanel));

    send(1, "3;Boss;40;100");
    send(4, "Whetstone=1");
    game.tap(std::string(kResult) + "/btn");
    EXPECT_EQ(server.next(5285).param1, 1);
    EXPECT_FALSE(game.shows(kPanel));
}

TEST_F(StagedChallengeRun, TheLeaveBoxAndTheServerEndTheRun) {
    send(1, "3;Boss;40;100");
    game.tap(std::string(kPanel) + "/close");
    game.tap("hlsy_activity_exit_panel/button_yes");
    EXPECT_EQ(server.next(5285).param1, 1);
    EXPECT_FALSE(game.shows(kPanel));

    for (const int end : {3, 60}) {
        send(1, "3;Boss;40;100");
        // Both windows are open when the end comes, and VIP 9 keeps the result from going on by
        // itself. Either end kind, 3 or 60, has to close both.
        send(2, "Whetstone=1#9#5");
        send(end, "0");
        EXPECT_FALSE(game.shows(kPanel)) << end;
        EXPECT_FALSE(game.shows(kResult)) << end;
    }

    // Coming back to life ends it too.
    send(1, "3;Boss;40;100");
    mainItemMgr::Inst()->ShowRevivePrompt("1,Goblin,10");
    mainItemMgr::Inst()->reviveConfirm(HintEventType::Confirm);
    EXPECT_FALSE(game.shows(kPanel));

    // Its registered ids are the server's to keep.
    for (const int id : {5285, 6120})
        EXPECT_EQ(HlsyActivityMgr::inst()->handleMessage(netMessage(id, 0, 0, 0, 0, 0)), -1);
}

}  // namespace
