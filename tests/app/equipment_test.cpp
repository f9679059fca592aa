// The character window against the stand-in server.
#include "items/character/role_layer_mgr.h"
#include "items/records/player_item_controller.h"
#include "support/standin_test.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

class Equipment : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        // The worn items arrive after the world is reached. Opening the window only then lets each
        // test start from a filled one.
        game.runUntil([] { return !playerItemController::Inst()->wornItems().empty(); });
        RoleLayerMgr::Inst()->CreateRoleLayer(RoleLayerMgr::kBagTab);
        game.step();
    }
    static gameActorPlayer& hero() { return *gamePlayerController::Inst()->mainPlayer(); }
    static int fightPower() { return PlayerPropertyMgr::Inst()->GetSpecial()->fightPower; }
};

TEST_F(Equipment, WhatIsWornShowsOnTheMap) {
    // Both are needed from the start: the former look is read through the weapon, and the end of
    // the test takes the wings away.
    ASSERT_TRUE(hero().weapon() && hero().wings());
    const int formerLook = hero().weapon()->animId();
    const int formerPower = fightPower();
    game.picture("standin_character");

    constexpr int kDragonSword = 2400;
    const auto icons = game.findAll("role_layer/panel_2/item_btn");
    // The icons carry the type id of their item as tag, which is how the sword is told from the
    // others in the bag.
    const auto sword = std::ranges::find(icons, kDragonSword, &engine::Node::tag);
    ASSERT_NE(sword, icons.end());
    game.tap(*sword);
    game.tapString(1607, "equip_tip");
    // The higher fight power shows that the change has gone through. The half second after it
    // leaves the figure on the map time to follow.
    game.runUntil([&] { return fightPower() > formerPower; });
    game.run(0.5f);
    ASSERT_TRUE(hero().weapon());
    EXPECT_NE(hero().weapon()->animId(), formerLook);

    game.tap("worn_1/item_btn");
    game.tapString(1608, "equip_tip");
    game.runUntil([] { return !hero().weapon(); });
    // Six seconds give an offer to wear the sword again time to appear and take effect, which the
    // next check rules out.
    game.run(6);
    EXPECT_FALSE(hero().weapon()) << "what was taken off is not offered again";

    game.tap("equip_switch_0");
    game.tap("check_0");
    // The wings vanish through the check box alone, without being taken off.
    game.runUntil([] { return !hero().wings(); });
}

TEST_F(Equipment, WornBootsAndMedalGiveCriticalHits) {
    // Nothing is put on here: the values must come from what the role already wears when it enters
    // the world.
    const auto& special = *PlayerPropertyMgr::Inst()->GetSpecial();
    EXPECT_GT(special.criticalDamage, 0);
    EXPECT_GT(special.criticalRate, 0);
}

TEST_F(Equipment, APowerGradeAddsToTheFightPower) {
    const int formerPower = fightPower();
    game.tapString(202, "role_layer");
    game.tap("updrage");
    // The grade and its experience are read only after the fight power has risen, since the texts
    // may still show the old state before that.
    game.runUntil([&] { return fightPower() > formerPower; });
    EXPECT_EQ(game.textOf("level_value"), "2");
    EXPECT_EQ(game.textOf("experience"), "160/200");
}

}  // namespace
