// The forge window against the stand-in server, with the ready-made hero.
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "support/item_cells.h"
#include "support/standin_test.h"

namespace {

constexpr int kWeaponSlot = 1, kBeltSlot = 8;
constexpr int kBear = 3030, kOwl = 3031, kRoyalBelt = 2430;

// Opens the forge window before each test. The helpers ask the item controller anew on each call,
// so a wait that uses them sees the worn piece as it is at that moment.
class Forge : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        // The table of costs is waited for before the window is opened, so that the tests do not
        // begin with its costs still on the way.
        game.runUntil([] { return ReinforceMgr::Inst()->isCostTableLoaded(); });
        game.tap("func_touch_rect");
        game.tap("tools_btn_3");
        game.step();
    }
    // Goes from the slot to the item id and from there to the record, so it follows whatever is in
    // the slot now.
    static const ItemRecord* worn(int slot) {
        const auto* items = playerItemController::Inst();
        return items->GetEquipDataById(items->GetEquipIdByPos(slot));
    }
    // Looks through the worn pieces alone: a piece of the same type in the bag does not count.
    // Null means that none is worn, which the evolution tests also use to see that a piece is
    // gone.
    static const ItemRecord* wornOfType(int typeId) {
        for (const auto& [id, item] : playerItemController::Inst()->wornItems()) {
            if (item.typeId == typeId) return &item;
        }
        return nullptr;
    }
    void pick(int itemId) { game.tap(harness::iconOf(game, itemId, "reinforce_layer/bagPanel")); }
};

TEST_F(Forge, AProtectedReinforcementAlwaysSucceeds) {
    const ItemRecord* weapon = worn(kWeaponSlot);
    ASSERT_TRUE(weapon);
    // Copied before anything is pressed. The wait below looks for one level more, say 4 after 3,
    // and the record may already hold the new level by then.
    const int itemId = weapon->itemId, level = weapon->reinforceLevel;
    pick(itemId);
    game.tap("panel_0/check_box");
    game.tap("btn_reinforce");
    EXPECT_TRUE(game.runUntil([&] { return worn(kWeaponSlot)->reinforceLevel == level + 1; }));
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(1350); }));
    game.picture("standin_reinforce");
}

TEST_F(Forge, InheritancePassesTheLevelOn) {
    const ItemRecord* weapon = worn(kWeaponSlot);
    // The level has to be above 0. With a giver at 0, the two checks at the end could hold
    // although nothing was passed on.
    ASSERT_TRUE(weapon && weapon->reinforceLevel > 0);
    // The giver ends at level 0, so the level that the taker should get is kept apart from its
    // record.
    const int giver = weapon->itemId, level = weapon->reinforceLevel;
    int taker = 0;
    for (const auto& [id, item] : playerItemController::Inst()->bagItems()) {
        // A piece fits as taker if its type id is 100 below the weapon's, as 2300 would be for
        // 2400. The loop does not stop at the first, so the last one found is taken, and 0 stays
        // for none.
        if (item.typeId == weapon->typeId - 100) taker = id;
    }
    ASSERT_NE(taker, 0);
    game.tap("view_tag_1_0");
    pick(giver);
    // The giver is worn and the taker lies in the bag, so the picker is turned to the bag's list
    // between the two picks.
    game.tap("item_tag_1_0");
    pick(taker);
    game.tap("btn_inherit");
    EXPECT_TRUE(game.runUntil(
        [&] { return playerItemController::Inst()->findBagItem(taker)->reinforceLevel == level; }));
    EXPECT_EQ(worn(kWeaponSlot)->reinforceLevel, 0);
}

TEST_F(Forge, RefiningRaisesTheBeltAGrade) {
    // Coming from the bag list of another tab, the picker shows the worn pieces that its button names.
    game.tap("item_tag_1_0");
    game.tap("view_tag_3_0");
    game.tap("view_tag_2_0");
    EXPECT_TRUE(game.shows("item_tag_0_1"));
    EXPECT_FALSE(game.shows("item_tag_1_1"));
    EXPECT_TRUE(harness::cellOf(game, worn(kBeltSlot)->itemId, "reinforce_layer/bagPanel"));
    for (const auto& [id, item] : playerItemController::Inst()->bagItems())
        EXPECT_FALSE(harness::cellOf(game, id, "reinforce_layer/bagPanel")) << item.typeId;
    game.picture("standin_refine_after_bag");
    game.tap("up_btn");
    // The belt is followed by its slot: refining changes the type of what is worn there, and the
    // piece never passes through the bag tab.
    EXPECT_TRUE(game.runUntil([] { return worn(kBeltSlot)->typeId == kRoyalBelt; }));
    game.run(0.1f);
    EXPECT_EQ(game.textOf("text_30"), "Royal Belt");
    EXPECT_TRUE(game.shows("manji_mark"));
    // The arrow, drawn above everything for its effect, and the mark keep off the piece.
    const engine::Rect piece = game.find("equip_6")->screenBounds();
    EXPECT_FALSE(game.find("jiantou")->screenBounds().intersects(piece));
    EXPECT_FALSE(game.find("manji_mark")->screenBounds().intersects(piece));
    game.picture("standin_refined");
}

TEST_F(Forge, TwoBearsEvolveIntoAnOwl) {
    game.tap("view_tag_3_0");
    game.tap("item_tag_1_0");
    int bagBear = 0;
    for (const auto& [id, item] : playerItemController::Inst()->bagItems()) {
        if (item.typeId == kBear) bagBear = id;
    }
    ASSERT_NE(bagBear, 0);
    pick(bagBear);
    // The worn bear counts beside the one picked from the bag, hence 2.
    EXPECT_EQ(game.textOf("item_bg_0/curNum"), "2");
    game.picture("standin_evolve");
    game.tap("btn_evolution");
    EXPECT_TRUE(game.runUntil([] { return wornOfType(kOwl) != nullptr; }));
    // The bear that was worn is used up as well, though the one picked lay in the bag.
    EXPECT_FALSE(wornOfType(kBear));
    EXPECT_TRUE(game.shows("panel_3/info"));
}

TEST_F(Forge, TheWornIdolEvolvesWhereItIsAndSaysSo) {
    game.tap("view_tag_3_0");
    const ItemRecord* bear = wornOfType(kBear);
    ASSERT_TRUE(bear);
    pick(bear->itemId);
    // What it becomes is stronger than what it is.
    EXPECT_EQ(game.textOf("valve_0"), "+(10-30)");
    EXPECT_EQ(game.textOf("valve_2"), "+(15-45)");
    EXPECT_EQ(game.textOf("valve_5"), "+(0-18)");
    game.tap("btn_evolution");
    EXPECT_TRUE(game.runUntil([] { return wornOfType(kOwl) != nullptr; }));
    // The notice is waited for on its own, since the worn record can change before the text is on
    // the screen.
    EXPECT_TRUE(game.runUntil([&] {
        return game.showsText("Your Idol of the Bear evolved into the Idol of the Owl, which you now wear.");
    }));
    game.picture("standin_evolved");
}

}  // namespace
