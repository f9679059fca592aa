/*
 * Raises the hero's level or adds skills and checks how a function is announced, opened and
 * celebrated with an animation. The table is written before the hero enters the town at level 18,
 * below every level in it, so that nothing is open at the start. Animations queue up, and
 * watchAnimations plays the queue to its end and returns the texts.
 */
#include "hud/main/main_public_panel_mgr.h"
#include "hud/unlocks/unlock_mgr.h"
#include "support/world_test.h"

namespace {

class Unlocks : public WorldTest {
protected:
    void SetUp() override {
        // The lines are out of order on purpose of the lookup, which goes by the id in front and
        // not by position. The third field is the level that opens the function. Quiet differs
        // from the other lines in its fifth field and opens without an animation.
        game.writeFile("android/zhcn/data_config/unlock_effect_config.txt",
                       "3,Rankings,30,1,2,1,6\n2,Power,30,1,2,5,0\n1,Treasure,24,2,2,7,1\n"
                       "4,Fourth,30,1,2,0,0\n5,Fifth,30,1,2,0,0\n6,Sixth,30,1,2,0,0\n7,Quiet,30,1,1,0,0\n");
        hero.level = 18;
        enterTown();
    }

    // What each animation says, until none plays.
    std::vector<std::string> watchAnimations() {
        std::vector<std::string> said;
        game.runUntil(
            [&] {
                // The check runs again and again while one text shows, so a text is added only
                // when it differs from the last. Two animations in a row with the same text would
                // count as one.
                if (game.shows("text_bg") && (said.empty() || said.back() != game.textOf("text_bg")))
                    said.push_back(game.textOf("text_bg"));
                return !game.shows("unlock_effect_layer");
            },
            30);
        return said;
    }
};

using Said = std::vector<std::string>;

TEST_F(Unlocks, FunctionIsAnnouncedThenOpensOnce) {
    EXPECT_EQ(UnlockMgr::Inst()->GetUnlockData(1)->name, "Treasure");
    EXPECT_FALSE(UnlockMgr::Inst()->GetUnlockData(0));
    EXPECT_FALSE(UnlockMgr::Inst()->GetUnlockData(8));
    EXPECT_TRUE(game.shows("func_btn_1/lockMark"));
    EXPECT_NE(MainPublicPanelMgr::Inst()->shownPanel(), 1);

    // Announced from five levels below.
    setLevel(19);
    game.run(1);
    // The panel counts the levels still missing: 24 - 19 = 5, then 24 - 20 = 4.
    EXPECT_EQ(game.textOf("public_panel/panel_1/desc"), "5");
    setLevel(20);
    game.run(1);
    EXPECT_EQ(game.textOf("public_panel/panel_1/desc"), "4");
    settle();
    game.picture("unlock_hint");

    // Within the open scroll and above its middle.
    const engine::Vec2 inScroll{418, 450};
    // Taken before the scroll appears, this is the colour to compare with: as long as it is
    // unchanged, the scroll has not reached the point.
    const engine::Color world = game.colorAt(inScroll);
    setLevel(24);
    EXPECT_FALSE(game.shows("func_btn_1/lockMark"));
    EXPECT_NE(MainPublicPanelMgr::Inst()->shownPanel(), 1);
    // Rolled up, the scroll draws out from its middle without showing an empty scroll first, then opens.
    game.run(0.75f);
    EXPECT_TRUE(game.shows("unlock_effect_layer"));
    EXPECT_EQ(game.colorAt(inScroll), world);
    game.run(0.1f);
    EXPECT_NE(game.colorAt(inScroll), world);
    game.run(0.75f);
    game.picture("unlock_effect");
    EXPECT_EQ(watchAnimations(), Said{"Treasure unlocked!"});
    // Properties sent again at the same level must not replay the animation.
    sendProperties();
    EXPECT_FALSE(game.shows("unlock_effect_layer"));
}

// The panel takes no touch of its own, yet it covers the world.
TEST_F(Unlocks, TapOnTheComingUpPanelDoesNotWalk) {
    setLevel(20);
    game.run(1);
    settle();
    ASSERT_TRUE(game.shows("public_panel/panel_1"));
    const Cell start = heroCell();
    game.tapAt(game.find("public_panel/panel_1")->screenBounds().at(0.5f, 0.5f));
    game.run(2);
    EXPECT_EQ(heroCell(), start);
    EXPECT_FALSE(server.sent(3011));
}

TEST_F(Unlocks, LevelJumpPlaysTheFirstAndTheLastThree) {
    setLevel(30);
    EXPECT_TRUE(UnlockMgr::Inst()->GetUnlockData(7)->unlocked);
    // Level 30 opens all seven at once. Of the six with an animation, 1 plays and then 4, 5 and 6,
    // so Power and Rankings are passed over.
    EXPECT_EQ(watchAnimations(),
              (Said{"Treasure unlocked!", "Fourth unlocked!", "Fifth unlocked!", "Sixth unlocked!"}));
}

TEST_F(Unlocks, UnknownSkillDoesNotHoldUpTheQueue) {
    // An unknown skill stands before each known one, so a queue that stuck on it would show fewer
    // than two texts.
    for (const int skill : {9999, 12, 9999, 25}) UnlockMgr::Inst()->handle_MSG_SC_PLAYER_ADD_SKILL(skill);
    EXPECT_EQ(watchAnimations().size(), 2u);
}

}  // namespace
