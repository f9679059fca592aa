/*
 * Tests the bag window, its slots and the sale list. Server messages add, change and remove items;
 * the tests then compare the slot in each item's record with the icons and counters on screen.
 * Slots belong to the records and not to the window, so they outlast closing it. The sale tests
 * start from six chosen items and read the selection from the sum of money and from the ids in
 * request 5268.
 */
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "support/item_cells.h"
#include "support/test_items.h"
#include "support/world_test.h"
#include "world/auto/auto_item_pick.h"

using namespace harness;
using testing::ElementsAre;

namespace {

constexpr int kPotion = 10, kWhetstone = 41;
constexpr int kRecruitSword = 2000, kRecruitRing = 2006, kNoviceWand = 2010, kDragonSword = 2400;
constexpr int kEpicHelmet = 2303, kCrown = 3020;

std::vector<TestItem> manyItems(int count, int type = kRecruitSword) {
    std::vector<TestItem> items;
    for (int id = 1; id <= count; ++id) items.push_back({.id = id, .type = type});
    return items;
}

class Bag : public WorldTest {
protected:
    void open(const std::vector<TestItem>& items) {
        fillBag(server, items);
        BagMgr::Inst()->CreateBagLayer();
        game.step();
    }
    engine::Node* icon(int itemId) { return iconOf(game, itemId, "bag_panel"); }
    void remove(int itemId) { server.send({.id = 202, .param1 = itemId}); }

    // Replaces each id by its item's slot, counted from 0. The ids must still be in the bag,
    // because the record found is read at once.
    static std::vector<int> slotsOf(std::vector<int> itemIds) {
        for (int& id : itemIds) id = playerItemController::Inst()->findBagItem(id)->position;
        return itemIds;
    }
};

TEST_F(Bag, ADragTurnsThePageAndATapShowsTheItem) {
    auto items = manyItems(24);
    // 24 items fill the first page, so the potion starts the second and has no icon until the page
    // turns.
    items.push_back({.id = 25, .type = kPotion, .count = 12});
    open(items);
    EXPECT_EQ(game.textOf("value_count"), "25/72");
    EXPECT_EQ(game.textOf("bag_panel/value_1"), "100000");
    EXPECT_FALSE(icon(25));

    // Starts on an item, to show that turning the page does not count as a tap on it.
    game.drag(icon(6), {-400, 0});
    game.run(1);
    EXPECT_FALSE(game.showsText("Recruit Sword"));
    EXPECT_FALSE(icon(1));
    game.tap(icon(25));
    EXPECT_TRUE(game.showsText("Healing Potion"));
}

TEST_F(Bag, AFreedSlotIsReusedAndSlotsOutlastTheWindow) {
    open(manyItems(8));
    const engine::Vec2 third = icon(3)->screenBounds().center();
    remove(3);
    EXPECT_EQ(game.textOf("value_count"), "7/72");
    giveItem(server, {.id = 40, .type = kPotion, .count = 5});
    EXPECT_EQ(icon(40)->screenBounds().center(), third);
    server.send({.id = 6031, .recog = 40, .param1 = 17});
    EXPECT_TRUE(game.showsText("17", cellOf(game, 40, "bag_panel")));

    game.tap("button_close");
    // Item 1 goes while the window is closed. Its slot 0 stays empty, and the others keep slots 1
    // to 3.
    remove(1);
    setMoney(555, 7);
    BagMgr::Inst()->CreateBagLayer();
    EXPECT_THAT(slotsOf({2, 40, 4}), ElementsAre(1, 2, 3));
    EXPECT_FALSE(icon(1));
    EXPECT_EQ(game.textOf("bag_panel/value_1"), "555");
    // The window was opened twice, but this request went out once.
    EXPECT_EQ(server.takeAll(5082).size(), 1u);
}

TEST_F(Bag, ArrangingRepacksAndRestsTheButton) {
    open({{1, kDragonSword}, {2, kWhetstone}, {3, kRecruitSword}, {4, kPotion}, {5, kWhetstone}});
    // Leaves a gap at slot 1 for the arranging to close.
    remove(2);
    auto* button = game.find<engine::Widget>("bag_panel/btn_1");
    game.tap(button);
    EXPECT_EQ(server.next(9009).param4, 0);

    // With recog 1 the answer moves nothing and the gap stays. With recog 0 the bag is repacked by
    // rising type: 10, 41, 2000, 2400.
    server.send({.id = 6122, .recog = 1});
    EXPECT_THAT(slotsOf({1, 3, 4, 5}), ElementsAre(0, 2, 3, 4));
    server.send({.id = 6122});
    EXPECT_THAT(slotsOf({4, 5, 3, 1}), ElementsAre(0, 1, 2, 3));

    // The button rests for about 15 seconds: still off after 14, on again after 15.1.
    game.run(14);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->opacity(), 100);
    game.run(1.1f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->opacity(), 255);
}

TEST_F(Bag, AnOverfullBagShowsWhatFitsAndStopsThePickUp) {
    auto* picker = autoItemPick::Inst();
    picker->setEnabled(true);
    picker->EnablePickFilter(autoItemPick::kPotions, true);
    open(manyItems(73));
    EXPECT_EQ(game.textOf("value_count"), "72/72");
    addDrop(500, {30, 33}, "Healing Potion", kHeroId);

    // One less than 73 is still a full bag of 72, so no pick-up starts. Using up item 72 leaves 71
    // and makes room.
    remove(73);
    picker->PickMyItem();
    EXPECT_FALSE(picker->isPicking());

    server.send({.id = 635, .recog = 72});  // Using something up makes room too.
    picker->PickMyItem();
    EXPECT_TRUE(picker->isPicking());
}

TEST_F(Bag, TwoOpenGridsGiveANewItemOneSlot) {
    open(manyItems(2));
    server.send({.id = 704, .records = {itemRecord({90, kPotion})}});
    giveItem(server, {3, kPotion});
    giveItem(server, {4, kWhetstone});
    // The same id again changes the item it already has and must not take another slot, although
    // two grids are open.
    giveItem(server, {4, kWhetstone, 2});
    EXPECT_THAT(slotsOf({3, 4}), ElementsAre(2, 3));
    EXPECT_EQ(game.textOf("value_count"), "4/72");
    EXPECT_EQ(game.textOf("Label_b"), "4/72");
}

class Selling : public Bag {
protected:
    void SetUp() override {
        Bag::SetUp();
        wear(server, {{1, {20, 2100}}});
        // The items differ in what the sale does with them: 1 is of high quality, 3 is reinforced,
        // 4 is not equipment, 5 is missing from the first list and 6 belongs to another job.
        open({{.id = 1, .type = kEpicHelmet},
              {.id = 2, .type = kRecruitSword},
              {.id = 3, .type = kRecruitRing, .level = 2},
              {.id = 4, .type = kPotion},
              {.id = 5, .type = kCrown},
              {.id = 6, .type = kNoviceWand}});
        game.tapString(410, "bag_panel");
    }
    // Null when the list in view does not hold the item, which the tests use to check for absence.
    engine::Node* entry(int itemId) { return iconOf(game, itemId, "sell_bg"); }
    void confirm() { game.tap("btn_confirm"); }
};

TEST_F(Selling, PlainEquipmentIsPreselectedAndGoesWithoutAQuestion) {
    EXPECT_FALSE(entry(4));
    EXPECT_FALSE(entry(5));
    // Items 2 and 6 are preselected and bring 240 together.
    EXPECT_EQ(game.textOf("sell_bg/money"), "240");
    settle();
    game.picture("bag_sell");
    game.tap("sell_btn");
    EXPECT_EQ(server.next(5268).decoded(), "2/6");

    // The bag and the list drop the items that the server names here; the next message reports the
    // sale.
    server.send({.id = 215, .param1 = 2, .body = "2/6"});
    server.send({.id = 5205});
    EXPECT_TRUE(game.showsString(450));
    EXPECT_FALSE(entry(2));
    EXPECT_EQ(game.textOf("sell_bg/money"), "0");
    game.tap("sell_btn");
    EXPECT_TRUE(game.showsString(454));
    EXPECT_FALSE(server.sent(5268));
}

TEST_F(Selling, BoxesSelectByQualityButNeverWhatIsReinforced) {
    game.tap(entry(3));
    // The ring adds 70 to the 240. Clearing check_0 drops it too, although it was chosen by hand,
    // and setting the box again brings back 2 and 6 but not the reinforced ring. With the helmet
    // from check_3 that makes 1/2/6.
    EXPECT_EQ(game.textOf("sell_bg/money"), "310");
    game.tap("check_0");
    EXPECT_EQ(game.textOf("sell_bg/money"), "0");
    game.tap("check_0");
    game.tap("check_3");
    game.tap("sell_btn");
    EXPECT_TRUE(game.showsString(455));
    EXPECT_FALSE(server.sent(5268));
    confirm();
    EXPECT_EQ(server.next(5268).decoded(), "1/2/6");

    game.tapString(446);
    // The other list starts with nothing selected, and the crown, absent from the first, can be
    // chosen here.
    EXPECT_EQ(game.textOf("sell_bg/money"), "0");
    game.tap(entry(5));
    game.tap("sell_btn");
    confirm();
    EXPECT_EQ(server.next(5268).decoded(), "5");
}

TEST_F(Selling, UpgradesCanBeKeptOffTheListAndALongPressOnlyShows) {
    game.tap("check_5");
    EXPECT_FALSE(entry(1));
    EXPECT_FALSE(entry(3));
    EXPECT_TRUE(entry(6)) << "it is another job's";

    // Had the long press toggled the sword as a tap does, the sum would no longer be 240.
    game.hold(entry(2), 0.9f);
    EXPECT_TRUE(game.showsText("Recruit Sword"));
    EXPECT_EQ(game.textOf("sell_bg/money"), "240");
}

TEST_F(Selling, AQuestionThatOutlivesTheWindowSellsNothing) {
    game.tap(entry(1));
    game.tap("sell_btn");
    // Closes the bag while the question about the helmet is still open, so the confirmation comes
    // after its window is gone.
    BagMgr::Inst()->CloseBagShopLayer();
    game.step();
    confirm();
    EXPECT_FALSE(server.sent(5268));
}

}  // namespace
