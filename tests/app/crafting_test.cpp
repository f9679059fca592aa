// The real client against the stand-in's synthesis, forging, gifts, batch use, mount and divine artifact.
#include "common/tables/string_table.h"
#include "items/artifact/super_equip_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/forging/forging_mgr.h"
#include "items/mount/mount_mgr.h"
#include "items/records/player_item_controller.h"
#include "standin/modules/world/stats.h"
#include "support/standin_test.h"
#include "world/controllers/net_npc_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kAlchemistId = 900006;
constexpr int kPurse = 60, kChest = 63, kStone = 40, kFodder = 43;

// A level row: the level, string 3 and string 34.
std::string levelRow(int level) {
    // The three parts are joined without spaces, so level 20 gives "20" followed directly by the
    // two strings.
    return fmt::format("{}{}{}", level, tr(3), tr(34));
}

class Crafting : public StandinBelongingsTest {
protected:
    int count(int typeId) const { return items.GetBagItemCountByTypeID(typeId); }
};

TEST_F(Crafting, TheAlchemistTurnsAPieceIntoTheHerosOwn) {
    netNpcController::Inst()->HandleNpcPicking(kAlchemistId);
    ASSERT_TRUE(game.runUntil([&] { return game.shows("synthesis_layer_ui"); }));
    game.run(1);
    // The veteran is a warrior: a wizard's staff is among the pieces on offer, and a woman's cuirass.
    const int staff = idOf("Storm Staff");
    ASSERT_NE(staff, -1);
    ASSERT_NE(idOf("Warlord Cuirass"), -1);
    // The cells of the grid are named after the type id of their item, not after the item's own
    // id.
    auto* cell = game.find(std::to_string(items.findBagItem(staff)->typeId));
    ASSERT_TRUE(cell);
    game.tap(cell);
    // The product is shown as soon as the piece is chosen, before anything is paid.
    EXPECT_TRUE(game.showsText("Warlord Sword", "synthesis_layer_ui/panel"));
    const int ingots = player.ingots;
    game.tap("btn_synthesis");
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(51303); }));
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(idOf("Storm Staff"), -1);
    EXPECT_NE(idOf("Warlord Sword"), -1);
    EXPECT_EQ(player.ingots, ingots - 100);
    game.run(3);
    EXPECT_FALSE(game.find("2310")) << "the grid has reloaded";
}

TEST_F(Crafting, AllPursesAreUsedAndAChestGivesTheChosenGift) {
    const int gold = player.gold, purses = count(kPurse);
    // With a single purse, using all of them could not be told from using one.
    ASSERT_GT(purses, 1);
    ItemBatchProcessMgr::Inst()->CreateLayer(idOf("Purse of Gold"), ItemBatchProcessMgr::Mode::Use,
                                             ItemBatchProcessMgr::Scope::AllOfType);
    game.tap("batch_process_layer/btn_0");
    EXPECT_TRUE(game.runUntil([&] { return count(kPurse) == 0; }));
    // Each purse is worth 10000, so seven of them would have to add 70000.
    EXPECT_EQ(player.gold, gold + purses * 10000);

    const int chests = count(kChest), stones = count(kStone);
    PlayerPropertyMgr::Inst()->UseItem(idOf("Chest of Choice"));
    ASSERT_TRUE(game.runUntil([&] { return game.shows("item_select_layer"); }));
    // The gift is picked by the amount written on it, and the same five stones are expected in the
    // bag below.
    game.tapText("5", "item_select_layer");
    game.tapString(31205, "item_select_layer");
    EXPECT_TRUE(game.runUntil([&] { return count(kChest) == chests - 1; }));
    EXPECT_EQ(count(kStone), stones + 5);
    // The line on what was used names the chest, not the gift that joined a stack.
    EXPECT_TRUE(game.showsText("Chest of Choice"));
}

TEST_F(Crafting, BreakingDownPartOfAStackGivesACrystalForEach) {
    constexpr int kWhetstone = 41;
    const int& crystals = standin.realm().players().front()->state<standin::Stats>().crystals;
    const int whetstones = count(kWhetstone), before = crystals;
    // At least two are needed, so that breaking one down leaves part of the stack behind.
    ASSERT_GT(whetstones, 1);
    ItemBatchProcessMgr::Inst()->CreateLayer(idOf("Whetstone"), ItemBatchProcessMgr::Mode::Decompose,
                                             ItemBatchProcessMgr::Scope::ThisStack);
    game.tap("batch_process_layer/btn_0");  // the count starts at one
    EXPECT_TRUE(game.runUntil([&] { return crystals == before + 1; })) << "into the purse";
    EXPECT_EQ(count(kWhetstone), whetstones - 1);
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(50820); }));
}

TEST_F(Crafting, ForgingMakesOneOfThreeAndTheRunesRise) {
    standin.runCommand("give 2100 3");
    game.runUntil([&] { return count(2100) == 3; });
    ForgingMgr::Inst()->CreateForgingLayer();
    // The rows are opened from the outside in: the heading, then the level, then the sword.
    game.tapText("Warrior Equipment");
    game.tapText(levelRow(20));
    game.tapText("Knight Sword");
    game.tap("button_compos");
    // One forging uses up all three pieces. The product, type 2200, is awaited separately, as it
    // need not arrive in the same moment.
    EXPECT_TRUE(game.runUntil([&] { return count(2100) == 0; }));
    EXPECT_TRUE(game.runUntil([&] { return count(2200) > 0; }));

    game.tap("tag_1_0");
    ASSERT_TRUE(game.runUntil([&] { return game.showsText("Rune of Embers", "panel_1"); }));
    // Read only after the rune's name is shown, and compared as a step of one, so the test does
    // not depend on the level the account starts with.
    const int level = ForgingMgr::Inst()->GetRuneLevel().first;
    game.tap("panel_1/btn_upgrate");
    EXPECT_TRUE(game.runUntil([&] { return ForgingMgr::Inst()->GetRuneLevel().first == level + 1; }));
}

TEST_F(Crafting, FeedingTheMountAndTheArtifact) {
    MountMgr::Inst()->CreateMountLayer();
    // The window opens before the mount's record is there, so the fodder and the experience are
    // read only once it has arrived.
    ASSERT_TRUE(
        game.runUntil([&] { return MountMgr::Inst()->record(MountMgr::Inst()->grade()) != nullptr; }));
    const int fodder = count(kFodder), experience = MountMgr::Inst()->experience();
    game.tapString(1210, "mount_layer");
    EXPECT_TRUE(game.runUntil([&] { return MountMgr::Inst()->experience() > experience; }));
    // One tap feeds exactly one piece of fodder.
    EXPECT_EQ(count(kFodder), fodder - 1);
    // The mount window is closed first, so that it does not lie in the way of the artifact window.
    game.tap("mount_layer/button_close");

    SuperEquipMgr::inst()->createSuperEquipLayer();
    // Waiting for the starting value gives the next check its meaning: one upgrade then moves the
    // bar from 0 to 100 of 300.
    ASSERT_TRUE(game.runUntil([&] { return game.textOf("value_text_18") == "0/300"; }));
    game.tap("upgrade_btn");
    EXPECT_TRUE(game.runUntil([&] { return game.textOf("value_text_18") == "100/300"; }));
}

}  // namespace
