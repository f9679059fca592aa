// The real client against the stand-in's team arena: the sign-up from the activity box, the ready check, and
// three rounds from the waiting room to the arena's end.
#include "activity/pvp/pvp_mgr.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "social/team/team_mgr.h"
#include "support/standin_test.h"
#include "world/controllers/game_map_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

class ArenaPlay : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        standin.runCommand("arena party");
        game.runUntil([] { return TeamMgr::Inst()->members().size() == 3; });
    }
    static std::string map() { return gameMapController::Inst()->currentMapCode(); }
    bool reachMap(const char* code, float seconds = 10) {
        return game.runUntil([code] { return map() == code; }, seconds);
    }
    // Signs up and readies up; the party follows and the arena takes it to the waiting room.
    void enterWaitingRoom() {
        PvpMgr::Inst()->CreateIsMeetLayer();
        ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_layer_ui"); }));
        game.tap("pvp_layer_ui/prepare");
        ASSERT_TRUE(reachMap("C015"));
        EXPECT_FALSE(game.shows("pvp_layer_ui"));
    }
    void tapAndWait(const harness::Target& target) {
        game.tap(target);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }

    static constexpr int kArena = 13;
};

TEST_F(ArenaPlay, TheLeaderSignsUpFromTheActivityBoxAndThePartyReadiesUp) {
    tapAndWait("func_btn_6");
    tapAndWait("time_activity_btn");
    auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
    for (int index = 0; index < list->itemCount(); ++index) {
        if (list->item(index)->tag() == kArena) tapAndWait(list->item(index));
    }
    // The details and the box agree on the team's size, and the time reads apart from the days.
    EXPECT_EQ(game.textOf("task_info_panel/time"), "Daily, all day");
    EXPECT_TRUE(game.showsText("Up to 5 fights a day, in teams of 3.", "task_info_panel"));
    EXPECT_TRUE(game.showsText("Each of the 5 fights counts for the week.", "task_info_panel"));
    EXPECT_EQ(game.textOf("task_info_panel/count"), "5");
    EXPECT_TRUE(game.find<engine::Widget>("task_info_panel/btn")->isBright());
    tapAndWait("task_info_panel/btn");
    game.runUntil([this] { return game.shows("activity_msgbox"); });
    EXPECT_TRUE(game.showsText("Bring 3 fighters.", "activity_msgbox"));
    game.tap("activity_msgbox/sure_btn");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_layer_ui"); }));
    EXPECT_FALSE(game.shows("activity_layer_ui"));
    EXPECT_EQ(game.textOf("name_1"), "Seraphine");

    game.tap("pvp_layer_ui/prepare");
    game.runUntil([this] { return game.shows("prompt"); });
    EXPECT_TRUE(game.shows("state_0"));
    EXPECT_FALSE(game.shows("state_2"));
    game.runUntil([this] { return game.shows("state_2"); });
    EXPECT_TRUE(game.shows("state_1"));
    game.picture("arena_party_ready");
    EXPECT_TRUE(reachMap("C015"));
    EXPECT_FALSE(game.shows("pvp_layer_ui"));
}

TEST_F(ArenaPlay, ThreeRoundsLeadFromTheWaitingRoomToTheEnd) {
    enterWaitingRoom();
    // The first round: a fight on the battlefield, ended at the console with a win.
    standin.runCommand("arena next");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_vsanimation_ui"); }));
    EXPECT_EQ(game.textOf("name_2_0"), "Garrick");
    EXPECT_EQ(game.textOf("name_1_1"), "Seraphine");
    EXPECT_TRUE(reachMap("C014"));
    EXPECT_FALSE(game.shows("pvp_vsanimation_ui"));
    standin.runCommand("arena result 2");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_result_ui/win"); }));
    game.run(1.2f);
    EXPECT_EQ(game.textOf("win/timer"), tr(30806) + "4s");
    game.picture("arena_win");
    EXPECT_TRUE(reachMap("C015"));
    EXPECT_FALSE(game.shows("pvp_result_ui"));

    // The second: the fight runs its time and is lost.
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_vsanimation_ui"); }, 20));
    EXPECT_EQ(game.textOf("name_2_0"), "Kestrel");
    EXPECT_TRUE(reachMap("C014"));
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_result_ui/faild"); }, 60));

    // The third has no opponent: a walkover, told in the waiting room without a count-down.
    EXPECT_TRUE(reachMap("C015"));
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_result_ui/win"); }, 20));
    EXPECT_EQ(game.find("pvp_result_ui/win")->getChild<engine::Image>("win")->imagePath(),
              uiImage("layers_ui/pvp_layer_ui/pvp_win_kong"));
    EXPECT_FALSE(game.shows("win/timer"));
    EXPECT_TRUE(reachMap("C001"));
}

// Going hunting from the fight leaves the arena: its panels close, the tracker is back, and the rounds to
// come do not fetch the hero back.
TEST_F(ArenaPlay, GoingHuntingFromTheFightLeavesTheArena) {
    enterWaitingRoom();
    standin.runCommand("arena next");
    ASSERT_TRUE(reachMap("C014"));
    standin.runCommand("arena result 2");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_result_ui/win"); }));
    tapAndWait("func_btn_5");
    tapAndWait("field_boss_layer/panel/btn");
    ASSERT_TRUE(reachMap("C001"));
    EXPECT_FALSE(PvpMgr::Inst()->GetAttackLayer());
    EXPECT_FALSE(PvpMgr::Inst()->GetTeamInfoLayer());
    EXPECT_TRUE(game.shows("main_mission"));
    bool fetched = false;
    for (int second = 0; second < 90; ++second) {
        game.run(1);
        fetched = fetched || map() == "C015" || map() == "C014";
    }
    EXPECT_FALSE(fetched);
}

TEST_F(ArenaPlay, RefusalsAreChosenAtTheConsoleAndADeclineEndsTheCheck) {
    standin.runCommand("arena refuse -4");
    PvpMgr::Inst()->CreateIsMeetLayer();
    EXPECT_TRUE(game.runUntil([this] { return game.showsText(tr(30810, "Elowen")); }));
    EXPECT_TRUE(game.showsText(tr(30810, "Seraphine")));
    standin.runCommand("arena refuse -5");
    PvpMgr::Inst()->CreateIsMeetLayer();
    EXPECT_TRUE(game.runUntil([this] { return game.showsText(tr(30811, 60)); }));
    EXPECT_FALSE(game.shows("pvp_layer_ui"));

    standin.runCommand("arena refuse 0");
    PvpMgr::Inst()->CreateIsMeetLayer();
    ASSERT_TRUE(game.runUntil([this] { return game.shows("pvp_layer_ui"); }));
    game.tap("pvp_layer_ui/close");
    const std::string& own = PlayerPropertyMgr::Inst()->playerName();
    EXPECT_TRUE(game.runUntil([&] { return game.showsText(tr(30814, own)); }));
    EXPECT_FALSE(game.shows("pvp_layer_ui"));
}

TEST_F(ArenaPlay, LeavingTheArenaReturnsToTown) {
    enterWaitingRoom();
    PvpMgr::Inst()->sendLeave();
    EXPECT_TRUE(reachMap("C001"));
}

}  // namespace
