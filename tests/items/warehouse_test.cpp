/*
 * Checks the warehouse in its own window and as a tab of the bag, with the test playing the
 * server. A tap on an item sends a request and leaves the game busy; the item changes sides only
 * when an answer arrives, and a refusal just ends the wait. Lists fill the warehouse side, and the
 * slots and counts read here come from the managers and the window after each answer.
 */
#include "base/bytes.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "net/net_message.h"
#include "support/item_cells.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

constexpr int kKeeperId = 900;
constexpr int kPotion = 10, kWhetstone = 41, kSword = 2000;

class Warehouse : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fillBag(server, {{1, kSword}, {2, kWhetstone, 9}, {3, kPotion, 4}});
    }
    // Serves both ways in: 704 for the keeper's window and 717 for the bag's tab. The potion is
    // sent with a count of 0, which the warehouse takes as 1.
    void sendList(int messageId, int recog = 0) {
        server.send({.id = messageId,
                     .recog = recog,
                     .records = {itemRecord({50, kWhetstone, 5}), itemRecord({51, kPotion, 0})}});
    }
    void visitKeeper() {
        addNpc({.id = kKeeperId, .cell = {29, 33}, .name = "Warehouse Keeper"});
        settle();
        tapActor(kKeeperId);
        confirmSteps();
        EXPECT_EQ(server.next(1011).body, "@storage");
        sendList(704);
    }
    // The level goes out twice, in the hero's properties and in a message of its own, so the two
    // agree.
    void setVipLevel(int level) {
        hero.vipLevel = level;
        sendProperties();
        server.send({.id = 6089, .param1 = level});
    }
    engine::Node* stored(int itemId) { return iconOf(game, itemId, "storage_layer/panel_0"); }
    engine::Node* carried(int itemId) { return iconOf(game, itemId, "storage_layer/panel_1"); }
    // The item must be in the warehouse, as the result is used unchecked; the same goes for
    // bagSlot and the bag.
    static int warehouseSlot(int itemId) { return StorageMgr::Inst()->findItem(itemId)->position; }
    static int bagSlot(int itemId) { return playerItemController::Inst()->findBagItem(itemId)->position; }
};

TEST_F(Warehouse, TapsStoreAndPickOut) {
    visitKeeper();
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(warehouseSlot(51), 0) << "potions sort first";
    EXPECT_EQ(StorageMgr::Inst()->findItem(51)->count, 1);

    game.tap(carried(1));
    const auto request = server.next(1031);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.body),
              std::tuple(kKeeperId, 1, "Recruit Sword"));
    EXPECT_TRUE(game.isBusy());
    server.send({.id = 701});
    // The repeated answer must change nothing: the sword is stored once, and the count is 3 with
    // the two items from the list. It takes slot 2 because those two hold 0 and 1.
    server.send({.id = 701});
    EXPECT_FALSE(carried(1));
    EXPECT_EQ(warehouseSlot(1), 2) << "not the slot it had in the bag";
    EXPECT_EQ(game.textOf("count"), "3/48");

    game.tap(carried(2));
    server.send({.id = 928, .recog = 2});
    // The 9 carried whetstones join the 5 in stack 50, which now shows 14. Item 2 therefore ends
    // up on neither side.
    server.send({.id = 6031, .recog = 50, .param1 = 14, .param2 = 1});
    EXPECT_FALSE(carried(2) || stored(2));
    EXPECT_TRUE(game.showsText("14", "storage_layer/panel_0"));

    game.tap(stored(51));
    EXPECT_EQ(server.next(1032).param1, 51);
    server.send({.id = 705, .recog = 51});
    giveItem(server, {51, kPotion});
    EXPECT_FALSE(stored(51));
    EXPECT_EQ(bagSlot(51), 0);
    EXPECT_EQ(game.textOf("count"), "2/48");
}

TEST_F(Warehouse, RefusalsMoveNothing) {
    visitKeeper();
    // Each pass taps the same sword again, which works only if the refusal before it ended the
    // wait and left the sword in the bag. 928 counts as a refusal here because it names no item.
    for (const int refusal : {703, 706, 707, 928, 702}) {
        game.tap(carried(1));
        server.send({.id = refusal});
        EXPECT_FALSE(game.isBusy()) << refusal;
        EXPECT_FALSE(stored(1)) << refusal;
    }
    EXPECT_TRUE(game.showsString(20005));
}

TEST_F(Warehouse, ALongPressShowsTheItemAndMovesNothing) {
    visitKeeper();
    game.hold(stored(50), 0.9f);
    EXPECT_TRUE(game.showsText("Whetstone"));
    game.tapAt({5, 5});
    game.hold(carried(1), 1.1f);
    EXPECT_TRUE(game.showsText("Recruit Sword"));
    EXPECT_FALSE(server.sent(1031) || server.sent(1032));
}

TEST_F(Warehouse, SortingEmptiesTheBagSideUntilTheListsReturn) {
    visitKeeper();
    auto* button = game.find<engine::Widget>("storage_button_1");
    // Sorting sends its own request and then asks for the storage again. The bag side stays empty
    // until that list arrives, and comes back as potion, whetstone, sword.
    game.tap(button);
    EXPECT_EQ(server.next(81).param1, 1);
    EXPECT_EQ(server.next(1011).body, "@storage");
    EXPECT_FALSE(carried(1));

    sendList(704);
    EXPECT_EQ(std::tuple(bagSlot(3), bagSlot(2), bagSlot(1)), std::tuple(0, 1, 2));
    // The button is still off after 9 seconds and on again after 10.1. The pointer taken before
    // the sort is reused, so the list's return must not replace the button.
    game.run(9);
    EXPECT_FALSE(button->isEnabled());
    game.run(1.1f);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(Warehouse, OddListsShowWhatIsSound) {
    std::vector<std::string> records;
    // 49 records for 48 places: the surplus one is dropped.
    for (int id = 100; id < 149; ++id) records.push_back(itemRecord({id, kSword}));
    server.send({.id = 704, .records = records});
    EXPECT_EQ(game.textOf("count"), "48/48");

    // The connection's decoder writes no such lengths, so these bodies go straight to the manager.
    for (const int length : {-1, 108, 0x7FFFFFFF}) {
        // The body announces two records, but the second has a false length: negative, one byte
        // more than the 107 that remain, or so large that adding it to an offset would overflow.
        // The first record is kept and the rest ignored.
        netMessage list(704, 0, 0, 0, 0, 0);
        const std::string record = itemRecord({7, kPotion});
        list.WriteData(base::ByteWriter()
                           .u16(2)
                           .i32(107)
                           .bytes(record)
                           .i32(length)
                           .bytes(itemRecord({8, kPotion}))
                           .str());
        StorageMgr::Inst()->handle_MSG_SC_NPC_OPEN_STORAGE(list);
        EXPECT_EQ(game.textOf("count"), "1/48") << length;
    }

    game.tap("button_close");
    // A list without records opens an empty warehouse; nothing is left over from the earlier one.
    server.send({.id = 704});
    EXPECT_EQ(game.textOf("count"), "0/48");
}

TEST_F(Warehouse, TheBagsTabOpensFromVip4) {
    setVipLevel(3);
    BagMgr::Inst()->CreateBagLayer();
    server.next(5082);
    // The 7 sent with this list comes back in the tab's store and pick out requests, where the
    // keeper's id stood before.
    sendList(717, 7);
    game.tapString(402);
    EXPECT_TRUE(game.showsString(50700));
    EXPECT_FALSE(iconOf(game, 50, "panel_2"));

    setVipLevel(4);
    game.tapString(402);
    game.tap(iconOf(game, 1, "bag_panel"));
    EXPECT_EQ(server.next(1031).recog, 7);
    server.send({.id = 928, .recog = 1});
    settle();
    game.picture("bag_warehouse_tab");
    game.tap(iconOf(game, 1, "panel_2"));
    EXPECT_EQ(server.next(1032).recog, 7);
    // The refusal ends the wait left by the pick out, before the bag is used again.
    server.send({.id = 707});

    game.hold(iconOf(game, 2, "bag_panel"), 0.9f);
    EXPECT_TRUE(game.showsText("Whetstone"));
    EXPECT_FALSE(server.sent(1031));
}

}  // namespace
