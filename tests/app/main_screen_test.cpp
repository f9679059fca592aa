#include "support/standin_test.h"

using MainScreenAfterLogin = StandinTest;

// The login road creates the main screen earlier than any other scenario does.
TEST_F(MainScreenAfterLogin, JoystickWalksThroughTheTown) {
    reachWorld();
    game.runUntil([this] { return game.showsText("28:33", "map_pos"); });
    EXPECT_EQ(game.textOf("map_name"), "Hearthmere");

    game.pressAt({168, 158});
    game.moveTo({220, 158});
    EXPECT_TRUE(game.runUntil([this] { return game.textOf("map_pos") == "30:33"; }));
    game.release();
    game.run(1);
    game.picture("main_screen_after_login");
}
