/*
 * Covers the list of nearby players, the attack mode window and the revive window. Tests act by
 * swipes and taps, let the server answer, and check both the screen and the requests that went
 * out. The server has the last word on the mode and on death, so the client's state is checked
 * before and after its messages.
 */
#include "combat_test.h"
#include "platform/host_bridge.h"
#include "world/auto/auto_operation.h"
#include "world/targets/pk_mode_set_mgr.h"

namespace {

class Targets : public CombatTest {
protected:
    void swipe(engine::Vec2 by) { game.drag(engine::Vec2(430, 220), engine::Vec2(430, 220) + by); }

    // Kills the hero first and then sends the revive prompt: a kind, the killer's name and a
    // number, parted by commas. The number is a price for kind 1 and a wait in seconds for kind 2.
    void die(const std::string& prompt) {
        server.send({34, kHeroId, kStart.x, kStart.y, 4});
        server.send({.id = 3199, .body = prompt});
    }

    // Takes the revive request, checks that the window has closed, and returns the kind with the
    // choice: 1 is the city, 2 the spot, 0 the end of a wait.
    std::pair<int, int> reviveChoice() {
        const auto request = server.next(9007);
        EXPECT_FALSE(game.shows("resurrection_layer"));
        return {request.recog, request.param1};
    }
};

TEST_F(Targets, AStraightSwipeListsTheOtherPlayers) {
    addPlayer({.id = 2000, .cell = {31, 35}, .name = "Mira"});
    addPlayer({.id = 2001, .cell = {24, 31}, .name = "Torvald"});
    swipe({300, 20});
    EXPECT_THAT(game.texts("listview"), testing::ElementsAre("Mira", "Torvald"));
    // A swipe that opens the list must not also send the hero walking.
    EXPECT_FALSE(server.sent(3011));
    settle();
    game.picture("near_targets");

    // Mira leaves while the list is open. Her row stays until it is tapped; then it is dropped
    // with a notice, and the list stays open for another choice.
    removeActor(2000);
    game.tapText("Mira", "listview");
    EXPECT_THAT(game.texts("listview"), testing::ElementsAre("Torvald"));
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(40031); }));
    game.tapText("Torvald", "listview");
    EXPECT_EQ(autoOperation::Inst()->selectedTarget().id, 2001);
    EXPECT_FALSE(game.shows("listview"));

    // The first swipe of 220 opens the list and the second closes it. A length of 200 is too
    // short, and the slanted one fails although it measures about 283.
    for (const auto& [by, open] :
         {std::pair{engine::Vec2(0, 220), true}, {{0, 220}, false}, {{200, 0}, false}, {{200, 200}, false}}) {
        swipe(by);
        EXPECT_EQ(game.shows("listview"), open) << by.x << "," << by.y;
    }
}

TEST_F(Targets, ThePkModeChangesOnlyWhenTheServerSaysSo) {
    const auto choose = [&](const char* button) {
        PkModeSetMgr::inst()->createPkModeSetLayer();
        game.run(0.3f);
        game.picture("pk_modes");
        game.tap(button);
        game.run(0.3f);
        EXPECT_FALSE(PkModeSetMgr::inst()->isOpen());
    };
    settle();
    // The first button stands for the mode already set, so nothing is sent.
    choose("select_btn_0");
    EXPECT_FALSE(server.sent(3030));
    choose("select_btn_3");
    EXPECT_EQ(server.next(3030).decoded(), "@AttackMode,8");
    // The request for mode 8 is out, yet the mode stays 1 until message 20040 confirms the change.
    EXPECT_EQ(PkModeSetMgr::inst()->currentMode(), 1);
    server.send({20040, 0, 8});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(40068); }));
}

TEST_F(Targets, TheDeadChooseWhereToRevive) {
    std::vector<platform::HostMessage> told;
    platform::HostBridge::Inst()->setObserver([&](const auto& message) { told.push_back(message); });
    settle();
    // The digits at the end of the killer's name are not shown: "Goblin Chief12" becomes "Goblin
    // Chief".
    die("1,Goblin Chief12,20");
    EXPECT_EQ(game.textOf("tishi_nom/name"), "Goblin Chief");
    EXPECT_EQ(game.textOf("need"), "Reviving here costs 20 ingots.");
    game.run(1);
    game.picture("revive");
    game.tap("backcity");
    EXPECT_EQ(reviveChoice(), std::pair(1, 1));

    // The hero has exactly 1000, so 1001 is refused without a request and 1000 goes through.
    die("1,Goblin,1001");
    game.tapAt(game.find("insitu")->screenBounds().center());
    EXPECT_FALSE(server.sent(9007)) << "it costs more than the hero has";
    die("1,Goblin,1000");
    game.tap("insitu");
    EXPECT_EQ(reviveChoice(), std::pair(1, 2));
    // Three prompts came up, but the host hears of one purchase, the revival on the spot for 1000.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(platform::numberOf(told[0].values, "itemPrice"), 1000);
    // The observer refers to a local vector and the bridge outlives the test, so it has to be
    // removed here.
    platform::HostBridge::Inst()->setObserver({});
}

TEST_F(Targets, TheReviveWindowAnswersByItselfInTime) {
    die("1,Goblin,20");
    // Nothing is sent after 14.5 seconds; by 15.1 the window has answered with the city, the same
    // choice as the button.
    game.run(14.5f);
    EXPECT_FALSE(server.sent(9007));
    game.run(0.6f);
    EXPECT_EQ(reviveChoice(), std::pair(1, 1));

    // With a wait of 3 seconds, 2 are shown after 1.1, and the request goes out by 3.1 without a
    // tap.
    die("2,Wyvern,3");
    game.run(1.1f);
    EXPECT_EQ(game.textOf("need_0_0"), "2s");
    game.picture("revive_wait");
    game.run(2);
    EXPECT_EQ(reviveChoice(), std::pair(2, 0));
}

}  // namespace
