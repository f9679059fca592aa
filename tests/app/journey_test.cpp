#include <algorithm>

#include "base/format.h"
#include "engine/ui/text.h"
#include "guild/guild_mgr.h"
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
    // Kept as a reference, so that the waits see it turn from C001 to C002. A copy would stay at
    // the first code and the second wait would run out.
    const std::string& map = gameMapController::Inst()->currentMapCode();
    ASSERT_TRUE(game.runUntil([&] { return map == "C001" && !game.isBusy(); }));
    const gameActorPlayer* hero = gamePlayerController::Inst()->mainPlayer();
    ASSERT_TRUE(hero);
    game.run(0.5f);
    EXPECT_TRUE(hero->nameLabel()->isShown());
    EXPECT_TRUE(npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Merchant", 0, 0));
    game.picture("world_arrival");

    // The target cell is packed into one number, 50 in the low 16 bits and 36 above them. The
    // shift binds before the bar, which gives 36 * 65536 + 50 = 2359346.
    autoOperation::Inst()->InputMoveTo(50 | 36 << 16, true);
    ASSERT_TRUE(game.runUntil([&] { return map == "C002" && !game.isBusy(); }, 15));
    const auto& slices = sceneGraph::Inst()->mapNode()->childByTag(1)->children();
    // The list of slices is the node's own, so its size grows while this waits for the new map's
    // picture.
    game.waitFor([&] { return slices.size() >= 6; });
    EXPECT_FALSE(npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Merchant", 0, 0));
    // This is the actor taken before the portal: the hero has to outlive the change of map, and to
    // have stopped walking after it.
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
    // An empty name stands for no guild, and the label then has to be hidden and not just blank.
    ASSERT_TRUE(game.runUntil([&] { return hero.guildName().empty(); }));
    EXPECT_FALSE(hero.plate().guildLabel().isShown());

    standin.runCommand("guild lead");
    ASSERT_TRUE(game.runUntil([&] { return hero.guildName() == lanterns; }));
    EXPECT_TRUE(hero.plate().guildLabel().isShown());
}

// Answered applicants count among the members in both places that show the count, and an emptied list says
// so.
TEST_F(Journey, TheGuildCountsTheApplicantsItAccepts) {
    reachWorld();
    ASSERT_TRUE(game.runUntil([] { return gamePlayerController::Inst()->mainPlayer() != nullptr; }));
    GuildMgr::Inst()->Send_MSG_OpenGuildLayer();
    ASSERT_TRUE(game.runUntil([&] { return game.shows("panel_member") && !game.isBusy(); }));
    const GuildMgr::GuildInfo& info = GuildMgr::Inst()->guildInfo();
    // Counts the texts of the first panel that are exactly the count and the limit, such as "7/50"
    // for 7 members of 50. The limit is read from the guild's info at each call.
    const auto placesShowing = [&](int members) {
        return std::ranges::count(game.texts("guild_info_layer/panel_0"),
                                  base::format("%d/%d", members, info.maxMembers));
    };
    // Copied, because info is a reference to the manager's own record and the later checks need
    // the count from before the answer.
    const int before = info.memberCount;
    EXPECT_EQ(placesShowing(before), 2);
    EXPECT_TRUE(game.runUntil([&] { return game.showsText("3", "panel_member/btn_2"); }));

    game.tap("panel_member/btn_2");
    ASSERT_TRUE(game.runUntil([&] { return game.findAll("guild_apply_layer/check").size() == 3; }));
    EXPECT_FALSE(game.shows("no_applicants"));
    // One press answers all three: the list empties and the count rises by 3.
    game.tap("btn_0", "guild_apply_layer");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("no_applicants") && !game.isBusy(); }));
    EXPECT_EQ(placesShowing(before + 3), 2);
    // The red dot of the requests button goes with them.
    EXPECT_FALSE(game.showsText("3", "panel_member/btn_2"));
    game.picture("guild_requests_answered");

    // So does the list of guilds in the relations tab, and the log tells of them.
    game.tap("guild_apply_layer/btn_2");
    game.tap("guild_info_layer/layer_tag_1_0");
    game.runUntil([&] { return !game.isBusy(); });
    EXPECT_TRUE(
        game.showsText(base::format("%d/%d", before + 3, info.maxMembers), "guild_info_layer/panel_1"));
    // The guilds are listed on a page of this window, so the separate list window must not have
    // opened.
    EXPECT_FALSE(game.shows("guild_list_layer"));
    game.tap("guild_info_layer/layer_tag_4_0");
    game.runUntil([&] { return !game.isBusy(); });
    EXPECT_TRUE(game.showsText("Member Pellam joined the guild at level 41.", "guild_info_layer/panel_4"));
}

}  // namespace
