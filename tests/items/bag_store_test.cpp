/*
 * Tests buying in the shop inside the bag window. The fixture opens the bag and the shop, and the
 * tests send the wares themselves, so that a choice can be made before or after the list arrives.
 * A purchase passes checks for a choice, money and room before request 9002 goes out.
 */
#include "base/bytes.h"
#include "items/bag/bag_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

class BagStore : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BagMgr::Inst()->CreateBagLayer();
        EXPECT_EQ(server.next(9000).param2, 21);
        game.tapString(401);
    }
    void sendWares() {
        // A record has 280 bytes: the type id plus 1 at offset 0, the number 21 at 206 and the
        // price at 244. ware(20, 50) therefore holds 21 at its start and a price of 5000, which is
        // the sum that is just enough below.
        const auto ware = [](int typeId, int gold) {
            return base::ByteWriter()
                .i32(typeId + 1)
                .padTo(206)
                .u16(21)
                .padTo(244)
                .i32(gold * 100)
                .padTo(280)
                .str();
        };
        server.send(
            {.id = 9001, .param1 = 1, .param2 = 1, .param3 = 21, .records = {ware(10, 20), ware(20, 50)}});
    }
};

TEST_F(BagStore, BuysWhatIsChosenAndAffordable) {
    sendWares();
    game.tapString(356);
    EXPECT_TRUE(game.showsString(20116));

    setMoney(4999, 0);
    game.tapText("Town Scroll");
    game.tapString(357);
    EXPECT_TRUE(game.showsString(2671));
    EXPECT_FALSE(server.sent(9002));
    setMoney(5000, 0);  // exactly the price of the lot
    game.tapString(357);
    EXPECT_EQ(server.next(9002).decoded(), "Town Scroll");
    // Answers the first purchase before the second is asked for.
    server.send({.id = 9002});
    game.tapString(356);
    const auto request = server.next(9002);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.decoded()), std::tuple(1, 21, "Town Scroll"));
}

TEST_F(BagStore, AChoiceMadeForThePlayerOutlastsNewListsAndAFullBagRefuses) {
    // The choice comes before a list exists to hold it, and two lists then arrive. The purchase
    // must still be for type 10, the Healing Potion.
    BagMgr::Inst()->SelectOneBagShopPanelItem(10);
    sendWares();
    sendWares();
    std::vector<harness::TestItem> items;
    // 72 items fill the bag; the removal of item 1 further down frees the one slot that the
    // purchase needs.
    for (int id = 1; id <= 72; ++id) items.push_back({.id = id, .type = 2000});
    harness::fillBag(server, items);
    game.tapString(357);
    EXPECT_TRUE(game.showsString(20113));

    server.send({.id = 202, .param1 = 1});
    game.tapString(357);
    EXPECT_EQ(server.next(9002).decoded(), "Healing Potion");
}

}  // namespace
