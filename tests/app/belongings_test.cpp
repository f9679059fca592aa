// The real client against the stand-in's bag, equipment and warehouse.
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "support/item_cells.h"
#include "support/standin_test.h"
#include "world/controllers/net_npc_controller.h"
#include "world/player/player_property_mgr.h"

using namespace harness;

namespace {

using Belongings = StandinBelongingsTest;

TEST_F(Belongings, WearingUsingAndSelling) {
    BagMgr::Inst()->CreateBagLayer();
    game.run(1);
    game.picture("bag");

    // Both ids are read before the swap, because afterwards the slot no longer tells which sword
    // was worn.
    const int oldSword = items.GetEquipIdByPos(kWeaponSlot), newSword = idOf("Dragon Sword");
    const int oldAttack = player.attr3High;
    PlayerPropertyMgr::Inst()->TakeOnEquip(newSword);
    // The swap counts as done once the sword worn before lies in the bag, so the slot and the
    // attack are compared only after this wait.
    game.runUntil([&] { return items.findBagItem(oldSword) != nullptr; });
    EXPECT_EQ(items.GetEquipIdByPos(kWeaponSlot), newSword);
    EXPECT_GT(player.attr3High, oldAttack);

    int gold = player.gold;
    PlayerPropertyMgr::Inst()->UseItem(idOf("Purse of Gold"));
    game.runUntil([&] { return items.GetBagItemCountByTypeID(60) == 7; });
    // The assignment inside the check keeps `gold` as a running total, so the sale below is added
    // to the sum that already holds the purse's 10000.
    EXPECT_EQ(player.gold, gold += 10000);

    game.tapString(410, "bag_panel");
    // The price has to be read while the sale panel is still open, since it is the only source of
    // the expected gain.
    gold += std::stoi(game.textOf("sell_bg/money"));
    game.tap("sell_btn");
    game.runUntil([&] { return game.showsString(450); });
    EXPECT_EQ(idOf("Recruit Sword"), -1);
    EXPECT_EQ(player.gold, gold);
}

TEST_F(Belongings, AtTheKeeper) {
    constexpr int kKeeperId = 900002;
    netNpcController::Inst()->HandleNpcPicking(kKeeperId);
    game.runUntil([&] { return game.shows("storage_layer"); });
    game.run(1);
    game.picture("warehouse");

    // The sword keeps its id on the way into the warehouse and back, so this one id serves every
    // lookup below. Tapping its icon in panel_1 stores it, and tapping it in panel_0 takes it out
    // again.
    const int sword = idOf("Dragon Sword");
    game.tap(iconOf(game, sword, "storage_layer/panel_1"));
    game.runUntil([&] { return StorageMgr::Inst()->findItem(sword) != nullptr; });
    game.tap("storage_button_1");
    game.runUntil([&] { return iconOf(game, idOf("Whetstone"), "storage_layer/panel_1") != nullptr; });
    game.tap(iconOf(game, sword, "storage_layer/panel_0"));
    game.runUntil([&] { return !game.isBusy(); });
    EXPECT_EQ(idOf("Dragon Sword"), sword);
    EXPECT_FALSE(StorageMgr::Inst()->findItem(sword));
}

}  // namespace
