/*
 * Follows the missions that lead a role through the world: a new role's first one, the whole story
 * for each of three jobs, and the ways to travel. The tests press what is on the screen and read
 * the progress from the mission solver, the player's sample and the map code. The story follows no
 * fixed list of steps: it presses whatever is offered, second by second, until no mission of type
 * 1 is left, the time is up or the hero is dead.
 */
#include <set>

#include "hud/missions/mission_solver.h"
#include "items/records/player_item_controller.h"
#include "support/standin_test.h"
#include "world/actors/npc_manager.h"
#include "world/controllers/game_map_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

class MissionChain : public StandinTest {
protected:
    // Ends when the button shows or the seconds are up, and fails nothing by itself. What follows
    // has to show which it was.
    void reachTaskWindow(float seconds) {
        game.runUntil([this] { return game.shows("appect"); }, seconds);
    }

    // What a newcomer does, who only presses what is put before them.
    void pressWhatIsOffered() {
        // One press a call, and a lesson's skip goes before the mission's button. With neither
        // there, nothing happens and the story just runs on.
        for (const char* button : {"teach_skip", "appect"}) {
            if (const engine::Node* node = game.find(button))
                return game.tapAt(node->screenBounds().center());
        }
    }

    static bool storyIsOver() { return missionSolver::Inst()->GetMissInfoByType(1).empty(); }
    static const PlayerSample& sample() { return *PlayerPropertyMgr::Inst()->GetSample(); }
    static const std::string& map() { return gameMapController::Inst()->currentMapCode(); }
    static int feathers() { return playerItemController::Inst()->GetBagItemCountByTypeID(266); }
};

TEST_F(MissionChain, ANewRoleIsLedThroughItsFirstMission) {
    reachWorldAsNewRole();
    game.tap("bg/btn");
    EXPECT_TRUE(game.showsText("Elder Rowan", "view_0"));
    reachTaskWindow(10);
    game.picture("chain_offer");
    game.tap("appect");

    game.runUntil([this] { return game.shows("teach_frame"); });
    game.picture("chain_teaching");
    // The place is noted before the first tap and pressed after it, so both taps fall while the
    // same lesson is shown.
    const engine::Rect entry = game.find("view_0")->children().at(0)->screenBounds();
    // Presses the point itself: the lesson has to hold back a touch beside the entry it points to,
    // so the map must stay closed.
    game.tapAt(game.find("small_map_touch")->screenBounds().center());
    EXPECT_FALSE(game.shows("small_map_layer"));
    game.tapAt(entry.center());

    reachTaskWindow(20);
    EXPECT_EQ(game.textOf("npc_name"), "Captain Brandt");
    game.tapString(30526);
    game.runUntil([] { return sample().level == 2; });
    game.runUntil([this] { return game.showsText("Goblin Trouble", "view_0"); });

    // The next offer waits until the rewards have been shown.
    game.run(2);
    EXPECT_FALSE(game.shows("appect"));
    reachTaskWindow(5);
}

class Story : public MissionChain, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EachJob, Story, testing::Values(0, 1, 2));

TEST_P(Story, PlaysThroughWithoutADeath) {
    // These are seconds of the stepped clock, so the loop makes at most 900 rounds of one second.
    constexpr float kPatienceSeconds = 900, kReactionSeconds = 1;
    reachWorldAsNewRole(GetParam());
    game.tap("bg/btn");
    std::set<std::string> maps;
    float seconds = 0;
    for (; !storyIsOver() && seconds < kPatienceSeconds; seconds += kReactionSeconds) {
        game.run(kReactionSeconds);
        // Downloads take real time, which the stepped clock must not outrun.
        game.waitFor([this] { return !game.isBusy(); });
        pressWhatIsOffered();
        maps.insert(map());
        // Checked in every round, so a death is caught even if the hero would be revived later.
        // The message names the mission that was being followed.
        ASSERT_GT(sample().hp, 0) << game.textOf("view_0");
    }
    RecordProperty("seconds", static_cast<int>(seconds));
    EXPECT_TRUE(storyIsOver()) << game.textOf("view_0");
    // A list of missions that is empty from the start would end the loop at once, so the level and
    // the maps prove that the story was really played.
    EXPECT_GE(sample().level, 28);
    // The set sorts the codes and keeps each once, so the order of the visits does not matter, but
    // a fourth map would fail.
    EXPECT_THAT(maps, testing::ElementsAre("C001", "C002", "C003"));
}

TEST_F(MissionChain, TheWayfinderTheWorldMapAndAFeatherMoveTheRole) {
    reachWorld();
    game.runUntil([this] { return game.shows("view_0"); });
    game.tap("btn_type_0_1");
    game.picture("chain_quest_log");
    game.tap("mission_ui/btn_close");

    game.tap("small_map_touch");
    game.picture("chain_town_map");
    game.tap("map_type_1_0");
    game.tap("mark_9/button");
    game.runUntil([this] { return map() == "C003" && !game.isBusy(); });

    // Counted after the journey by the world map, so that the one feather less, say 1 after 2, is
    // the price of the flight alone.
    const int before = feathers();
    game.tapText("Captain Brandt", "view_0");
    game.runUntil([this] { return game.shows("flyBtn"); });
    game.tap("flyBtn");
    reachTaskWindow(3);
    EXPECT_EQ(feathers(), before - 1);
    game.tap("Panel/close");

    const gameActorNpc* lyra = npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Wayfinder Lyra", 0, 0);
    ASSERT_NE(lyra, nullptr);
    // Aims 40 off the origin of her node, which is where her figure is drawn and not the cell she
    // stands on.
    game.tapAt(lyra->GetNode()->toScreen({0, 40}));
    game.runUntil([this] { return game.shows("npc_dialogur"); });
    game.picture("chain_dialogue");
    game.tapText("Old Graves");
    game.runUntil([] { return map() == "C002"; });
}

}  // namespace
