// The real client against the stand-in's instanced runs, the dream land and the staged challenge.
#include "activity/instances/dream_land_mgr.h"
#include "activity/instances/hlsy_activity_mgr.h"
#include "activity/instances/run_mgrs.h"
#include "common/tables/string_table.h"
#include "items/records/player_item_controller.h"
#include "support/standin_test.h"
#include "world/controllers/game_map_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kHealingPotion = 10, kWhetstone = 41;

class Runs : public StandinTest {
protected:
    void SetUp() override { reachWorld(); }

    // Waits for the map code and an idle client together, since a tap made while the client is
    // still busy with the change could go astray. The result is false if that never comes about,
    // which is why tests assert it before touching a run's panels.
    bool reaches(std::string_view map) {
        return game.runUntil(
            [&] { return gameMapController::Inst()->currentMapCode() == map && !game.isBusy(); });
    }
    // The outcome of the wait is dropped, so a client that stays busy does not fail here but at
    // the caller's next check. The last 0.3 seconds give panels time to open or close.
    void tapAndWait(const harness::Target& target) {
        game.tap(target);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }
    // The commands go out back to back and the game runs just once afterwards, so a caller sees
    // the total count and none of the steps between.
    void kill(int times) {
        for (int i = 0; i < times; ++i) standin.runCommand("run kill");
        game.run(0.5f);
    }
    // Counts come from the client's own records, so a check on them also shows that the client
    // heard of the change.
    static int owned(int type) { return playerItemController::Inst()->GetBagItemCountByTypeID(type); }
    static int ingots() { return PlayerPropertyMgr::Inst()->GetSample()->ingots; }
};

TEST_F(Runs, TheDemonRealmCountsKillsToItsResultAndTakingItLeadsHome) {
    standin.runCommand("npc 3");
    game.runUntil([this] { return game.shows("fmmj_activity_npc_layer"); });
    tapAndWait("fmmj_activity_npc_layer/panel/btn");
    ASSERT_TRUE(reaches("C003"));
    EXPECT_NE(DemonMgr::Inst()->GetTimerLayer(), nullptr);
    // Five kills complete this run and bring up the result panel.
    kill(5);
    ASSERT_TRUE(game.runUntil([this] { return game.shows("fmmj_activity_result_panel"); }));
    game.picture("run_demon_result");
    const int stones = owned(kWhetstone), potions = owned(kHealingPotion), held = ingots();
    tapAndWait("fmmj_activity_result_panel/btn2");
    // The second button pays out double for 150 ingots: the plain reward of 3 whetstones and 2
    // potions becomes 6 and 4. The " x 6" looked for next is the doubled whetstone count.
    EXPECT_EQ(std::tuple(owned(kWhetstone), owned(kHealingPotion), ingots()),
              std::tuple(stones + 2 * 3, potions + 2 * 2, held - 150));
    EXPECT_TRUE(game.showsText(" x 6"));
    EXPECT_TRUE(reaches("C001"));
    EXPECT_FALSE(game.shows("fmmj_activity_result_panel"));
    EXPECT_EQ(DemonMgr::Inst()->GetTimerLayer(), nullptr);
}

TEST_F(Runs, ASweepEndsAtOnceWithAResultAndTheHeroStaysInTown) {
    standin.runCommand("npc 6");
    game.runUntil([this] { return game.shows("zgjd_activity_npc_layer"); });
    game.tap("zgjd_activity_npc_layer/sweep_btn");
    tapAndWait("zgjd_activity_npc_msg_layer/button_yes");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("zgjd_activity_result_panel"); }));
    EXPECT_FALSE(game.shows("zgjd_activity_npc_layer"));
    EXPECT_FALSE(game.shows("zgjd_activity_npc_msg_layer"));
    // Sampled after the sweep was confirmed, so a price for the sweep itself stays out of the
    // comparison and just the closing of the panel is measured.
    const int stones = owned(kWhetstone), held = ingots();
    tapAndWait("zgjd_activity_result_panel/close");
    EXPECT_EQ(std::tuple(owned(kWhetstone), ingots()), std::tuple(stones + 3, held))
        << "the cross takes them once";
    EXPECT_TRUE(game.runUntil([this] { return !game.shows("zgjd_activity_result_panel"); }));
    EXPECT_EQ(gameMapController::Inst()->currentMapCode(), "C001");
}

TEST_F(Runs, LeavingTheCaveOtherwiseEndsTheRunAndItsPanel) {
    standin.runCommand("npc 6");
    game.runUntil([this] { return game.shows("zgjd_activity_npc_layer"); });
    tapAndWait("zgjd_activity_npc_layer/btn");
    ASSERT_TRUE(reaches("C003"));
    ASSERT_NE(ZgjdMgr::Inst()->GetTimerLayer(), nullptr);
    // The hero leaves by a map change, without using the run's panel, and to a map that is not the
    // town.
    standin.runCommand("goto C002");
    ASSERT_TRUE(reaches("C002"));
    EXPECT_TRUE(game.runUntil([] { return ZgjdMgr::Inst()->GetTimerLayer() == nullptr; }));
    // As many kills as finish the demon run; with this run already over, they must not bring up a
    // result.
    kill(5);
    EXPECT_FALSE(game.shows("zgjd_activity_result_panel"));
}

TEST_F(Runs, TheTownRunFollowsTheEnterPromptAndItsBoxLeaves) {
    standin.runCommand("run town");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("ok_btn"); }));
    tapAndWait("ok_btn");
    ASSERT_TRUE(reaches("C003"));
    EXPECT_NE(TownMgr::Inst()->GetTownLayer(), nullptr);
    TownMgr::Inst()->CreateTownExitLayer();  // as the panel's exit button does
    // The town run asks through a box whose name carries the demon prefix, so a change to that
    // layout affects this run too.
    tapAndWait("demon_prompt_ui/button_yes");
    EXPECT_TRUE(reaches("C001"));
    EXPECT_EQ(TownMgr::Inst()->GetTownLayer(), nullptr);
}

// The server runs one at a time, so a run begun over another ends the first, whose panel could not be left.
TEST_F(Runs, ARunBegunOverAnotherEndsItAndTheNewOneLeadsHome) {
    standin.runCommand("run demon");
    ASSERT_TRUE(reaches("C003"));
    ASSERT_NE(DemonMgr::Inst()->GetTimerLayer(), nullptr);
    standin.runCommand("run zgjd");
    // Both runs are played on C003, so the map code cannot tell when the second has begun; its
    // timer layer can.
    ASSERT_TRUE(game.runUntil([] { return ZgjdMgr::Inst()->GetTimerLayer() != nullptr; }));
    EXPECT_TRUE(game.runUntil([] { return DemonMgr::Inst()->GetTimerLayer() == nullptr; }));
    tapAndWait("zgjd_timer_ui/close");
    tapAndWait("button_yes");
    EXPECT_TRUE(reaches("C001"));
    EXPECT_EQ(ZgjdMgr::Inst()->GetTimerLayer(), nullptr);
}

TEST_F(Runs, TheDreamLandCountsItsHuntAndItsBoxLeadsHome) {
    ASSERT_TRUE(game.shows("main_mission"));
    standin.runCommand("npc 5");
    game.runUntil([this] { return game.shows("magic_land_activity_npc_layer"); });
    tapAndWait("magic_land_activity_npc_layer/panel/btn");
    ASSERT_TRUE(reaches("C003"));
    ASSERT_TRUE(game.shows("magic_land_activity_left_panel"));
    // Two kills of the twenty leave the hunt unfinished, so the way home here is the exit box and
    // not a result.
    kill(2);
    EXPECT_EQ(game.textOf("magic_land_activity_left_panel/killNum"), "2");
    EXPECT_EQ(game.textOf("magic_land_activity_left_panel/totalNum"), "/20");
    game.picture("run_dream_land");
    game.tap("magic_land_activity_left_panel/close");
    tapAndWait("hlsy_activity_exit_panel/button_yes");
    EXPECT_TRUE(reaches("C001"));
    EXPECT_FALSE(game.shows("magic_land_activity_left_panel"));
    EXPECT_TRUE(game.shows("main_mission"));
}

TEST_F(Runs, TheStagedChallengeGoesOnStageByStageAndClearingAllLeadsHome) {
    standin.runCommand("npc 2");
    game.runUntil([this] { return game.shows("hlsy_activity_npc_layer"); });
    tapAndWait("hlsy_activity_npc_layer/challenge_btn");
    ASSERT_TRUE(reaches("C003"));
    ASSERT_TRUE(game.shows("hlsy_activity_left_panel"));
    EXPECT_EQ(game.textOf("hlsy_activity_left_panel/curLevel"), tr(40027, 3));
    // Sampled before the kill, because this result gives its items without a button being pressed.
    const int stones = owned(kWhetstone), potions = owned(kHealingPotion);
    kill(1);
    ASSERT_TRUE(game.runUntil([this] { return game.shows("hlsy_activity_result_panel"); }));
    game.picture("run_staged_result");
    EXPECT_EQ(std::tuple(owned(kWhetstone), owned(kHealingPotion)), std::tuple(stones + 2, potions + 1))
        << "the stage's result gives what it lists";
    // The hero is VIP 0, as the stage asks, so the next stage follows by itself.
    EXPECT_TRUE(
        game.runUntil([this] { return game.textOf("hlsy_activity_left_panel/curLevel") == tr(40027, 4); }));
    // There is no wait here: once the label shows stage 4, the previous result must already be
    // gone.
    EXPECT_FALSE(game.shows("hlsy_activity_result_panel"));

    standin.runCommand("trial clear");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("btn_confirm"); }));
    tapAndWait("btn_confirm");
    EXPECT_TRUE(reaches("C001"));
    ASSERT_TRUE(game.runUntil([this] { return game.shows("hlsy_activity_result_panel/btn"); }));
    // The baseline dates from before the first kill, so the 4 are the 2 from stage 3 and 2 more
    // from clearing the rest.
    EXPECT_EQ(owned(kWhetstone), stones + 4);
    game.tap("hlsy_activity_result_panel/btn");
    EXPECT_FALSE(game.shows("hlsy_activity_left_panel"));
    EXPECT_TRUE(game.shows("main_mission"));
}

}  // namespace
