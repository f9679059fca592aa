#include "engine/ui/text.h"
#include "support/standin_test.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/npc_manager.h"
#include "world/actors/player_plate.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/scene/scene_graph.h"

namespace {

using Journey = StandinTest;

TEST_F(Journey, FromTheRoleScreenThroughTheTownsPortal) {
    reachWorld();
    const std::string& map = gameMapController::Inst()->currentMapCode();
    ASSERT_TRUE(game.runUntil([&] { return map == "C001" && !game.isBusy(); }));
    const gameActorPlayer* hero = gamePlayerController::Inst()->mainPlayer();
    ASSERT_TRUE(hero);
    game.run(0.5f);
    EXPECT_TRUE(hero->nameLabel()->isShown());
    EXPECT_TRUE(npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Merchant", 0, 0));
    game.picture("world_arrival");

    autoOperation::Inst()->InputMoveTo(50 | 36 << 16, true);
    ASSERT_TRUE(game.runUntil([&] { return map == "C002" && !game.isBusy(); }, 15));
    const auto& slices = sceneGraph::Inst()->mapNode()->childByTag(1)->children();
    game.waitFor([&] { return slices.size() >= 6; });
    EXPECT_FALSE(npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Merchant", 0, 0));
    EXPECT_EQ(hero->GetAction(), kActionIdle);
}

// The guild under the hero's own name follows leaving and joining.
TEST_F(Journey, TheHerosNameplateShowsItsGuild) {
    reachWorld();
    ASSERT_TRUE(game.runUntil([] { return gamePlayerController::Inst()->mainPlayer() != nullptr; }));
    const gameActorPlayer& hero = *gamePlayerController::Inst()->mainPlayer();
    const std::string lanterns = hero.GetName() + "'s Lanterns";
    ASSERT_TRUE(game.runUntil([&] { return hero.guildName() == lanterns; })) << hero.guildName();
    EXPECT_TRUE(hero.plate().guildLabel().isShown());

    standin.runCommand("guild none");
    ASSERT_TRUE(game.runUntil([&] { return hero.guildName().empty(); }));
    EXPECT_FALSE(hero.plate().guildLabel().isShown());

    standin.runCommand("guild lead");
    ASSERT_TRUE(game.runUntil([&] { return hero.guildName() == lanterns; }));
    EXPECT_TRUE(hero.plate().guildLabel().isShown());
}

}  // namespace
