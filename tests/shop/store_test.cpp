/*
 * Checks how the shop windows turn pages of ware records into lists, prices and purchase requests.
 * Ware builds the binary record that store::parsePage reads. The Store fixture plays the server:
 * it answers the 9000 request with lists in message 9001 and changes the number left of a ware
 * with 5209. Tests then act as a player would and look for the 9002 purchase request, or make sure
 * that none went out. A list can be bought from only after its last page has arrived.
 */
#include "base/bytes.h"
#include "engine/ui/image.h"
#include "shop/store/store_mgr.h"
#include "support/host_log.h"
#include "support/world_test.h"

using platform::HostValues;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kHealingPotion = 10, kManaPotion = 11, kTownScroll = 20, kWhetstone = 41;

struct Ware {
    int type = 0;
    int tag = 10;
    int price = 1000;
    int limit = 0;
    int left = 0;
    std::string name;
    std::string end = "2031-08-01";

    // The conversion is implicit so that a Ware can stand in a list of std::string records. The
    // type travels one higher than it is, and the parser takes the one off again: 7 goes out as 8
    // and comes back as itemId 7. Prices count hundredths, so 1000 is shown as 10.
    operator std::string() const {
        base::ByteWriter record;
        record.i32(type + 1).padTo(206).u16(tag).padTo(244).i32(price).padTo(252).u8(limit);
        return record.countedText(name, 10).countedText(end, 11).u16(left).padTo(280).str();
    }
};

TEST(StorePage, TextsStayInTheirFieldsAndABadRecordEndsThePage) {
    const auto page = [](const std::vector<std::string>& records, size_t cutOff = 0) {
        base::ByteWriter body;
        body.u16(records.size());
        for (const auto& record : records) body.u32(record.size()).bytes(record);
        return store::parsePage(body.str().substr(0, body.str().size() - cutOff));
    };
    // Both texts fill their fields to the last byte, and 0x41 is the letter A, so a read past the
    // date would show extra letters.
    const std::string full = Ware{.type = 7, .left = 0x4141, .name = "0123456789", .end = "2031-08-01x"};
    // Cut at 208, the record ends right after its tag, so it still counts and its price reads 0.
    // One byte over 280 stops the reading, which is why the well-formed fourth record is missing.
    const auto items = page({full, full.substr(0, 208), full + "!", full});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].goodsName, "0123456789");
    EXPECT_EQ(items[0].endTime, "2031.08.01x");
    EXPECT_EQ(std::tuple(items[1].itemId, items[1].shopTag, items[1].price), std::tuple(7, 10, 0));
    EXPECT_EQ(page({full, full}, 1).size(), 1u);
}

class Store : public WorldTest {
protected:
    // Pages count from 1 here, but from 0 in the client's request. The tag names the list, and
    // each record carries its own tag as well.
    void sendList(int tag, std::vector<std::string> wares, int page = 1, int pageCount = 1) {
        server.send({.id = 9001, .param1 = pageCount, .param2 = page, .param3 = tag, .records = wares});
    }
    void openMall(std::vector<std::string> wares) {
        store.CreateStoreLayer(0);
        EXPECT_EQ(server.next(9000).param2, 10);
        sendList(10, std::move(wares));
    }
    void setCount(int count) {
        game.fill("count_field", std::to_string(count));
        game.pressEnter();
    }
    std::vector<int> typesOf(store::Tag tag) const {
        std::vector<int> types;
        for (const auto& entry : store.list(tag)) types.push_back(entry.itemId);
        return types;
    }

    StoreMgr& store = *StoreMgr::Inst();
    harness::HostLog host;
};

TEST_F(Store, PagesAreFetchedInTurnAndLimitedOffersComeFirst) {
    store.CreateStoreLayer(0);
    EXPECT_EQ(server.next(9000).param1, 0);
    sendList(10, {Ware{kHealingPotion}}, 1, 3);
    EXPECT_EQ(server.next(9000).param1, 1);
    sendList(10, {Ware{.type = kManaPotion, .limit = 1}}, 2, 3);
    EXPECT_EQ(server.next(9000).param1, 2);
    EXPECT_TRUE(game.isBusy());
    EXPECT_FALSE(game.showsText("Healing Potion"));
    sendList(10, {Ware{.type = kTownScroll, .limit = 2}}, 3, 3);
    EXPECT_FALSE(game.isBusy() || server.sent(9000));
    EXPECT_TRUE(game.showsText("Healing Potion"));
    // The limits come out as 2, 1, 0, the reverse of the order in which the pages arrived.
    EXPECT_THAT(typesOf(store::kIngotMall), ElementsAre(kTownScroll, kManaPotion, kHealingPotion));

    game.tapString(351);
    EXPECT_EQ(server.next(9000).param2, 12);
    EXPECT_FALSE(game.isBusy());
    sendList(12, {Ware{kWhetstone, 12}});
    EXPECT_THAT(typesOf(store::kIngotMall), IsEmpty());
    game.tap("buy_btn");
    EXPECT_TRUE(game.showsString(369));
}

TEST_F(Store, APurchaseNeedsItsTotalAndIsReportedAtOnce) {
    openMall({Ware{kHealingPotion}, Ware{kWhetstone}});
    game.tapText("Whetstone");
    setCount(3);
    EXPECT_EQ(game.textOf("cost_value"), "30");
    setMoney(0, 30);
    EXPECT_EQ(game.textOf("have_value"), "30");
    game.tap("buy_btn");
    const auto request = server.next(9002);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.decoded()), std::tuple(3, 10, "Whetstone"));
    // The host hears of the purchase before the server answers, and gets the raw unit price of
    // 1000, not the 10 on the screen.
    EXPECT_THAT(host["buyItemWithYB"],
                ElementsAre(HostValues{{"itemName", "Whetstone"}, {"itemCount", 3}, {"itemPrice", 1000}}));
    EXPECT_TRUE(game.isBusy());
    server.send({.id = 9004, .recog = 4});
    EXPECT_TRUE(game.showsString(20113));

    setMoney(0, 29);
    game.tap("buy_btn");
    EXPECT_TRUE(game.showsString(20510));
    game.picture("mall_too_few_ingots");
    game.tapString(20513);
    EXPECT_FALSE(server.sent(9002) || game.shows("store_layer"));
    EXPECT_TRUE(game.shows("vip_layer/panel_1"));
}

TEST_F(Store, ALargeTotalDoesNotWrapRound) {
    // Four times 2^30 is 2^32, which is 0 in 32 bits and would make the purchase look free. The
    // full total is divided by 100 and rounded down, from 42949672.96 to 42949672.
    openMall({Ware{.type = kWhetstone, .price = 1 << 30}});
    setCount(4);
    EXPECT_EQ(game.textOf("cost_value"), "42949672");
    game.tap("buy_btn");
    EXPECT_FALSE(server.sent(9002));
}

TEST_F(Store, AnOfferThatRunsOutIsMarkedAndRefused) {
    openMall({Ware{.type = kWhetstone, .limit = 2, .left = 4, .name = "Stone"}});
    const auto mark = [this] { return game.find<engine::Image>("flag_img")->imagePath(); };
    // A change is matched by name as well as tag, so one for "Other" leaves the 4 alone.
    server.send({.id = 5209, .recog = 10, .param1 = 0, .body = "Other"});
    EXPECT_EQ(game.textOf("remain"), "4 left");
    EXPECT_EQ(game.textOf("end_time"), "Until 2031.08.01");
    // No more than are left.
    setCount(9);
    EXPECT_EQ(game.textOf("cost_value"), "40");
    for (int tap = 0; tap < 3; ++tap) game.tap("count_plus");
    EXPECT_EQ(game.textOf("cost_value"), "40");
    // The chosen count follows the number left: 4 pieces at 10 become 3, and the cost falls
    // without a tap.
    server.send({.id = 5209, .recog = 10, .param1 = 3, .body = "Stone"});
    EXPECT_EQ(game.textOf("remain"), "3 left");
    EXPECT_EQ(game.textOf("cost_value"), "30");
    EXPECT_THAT(mark(), HasSubstr("store_all_limit"));

    server.send({.id = 5209, .recog = 10, .param1 = 0, .body = "Stone"});
    EXPECT_THAT(mark(), HasSubstr("store_soldout"));
    game.tap("buy_btn");
    EXPECT_TRUE(game.showsString(359));
    EXPECT_FALSE(server.sent(9002));
}

// Neither a page nor a change of the limit can leave a ware owing purchases: below 0 reads as none left.
TEST_F(Store, NoWareHasFewerThanNoneLeft) {
    // Read as a signed 16-bit number, 0xFFFD is -3.
    openMall({Ware{.type = kWhetstone, .limit = 2, .left = 0xFFFD, .name = "Stone"}});
    EXPECT_EQ(game.textOf("remain"), "0 left");
    server.send({.id = 5209, .recog = 10, .param1 = 4, .body = "Stone"});
    EXPECT_EQ(game.textOf("remain"), "4 left");
    server.send({.id = 5209, .recog = 10, .param1 = -5, .body = "Stone"});
    EXPECT_EQ(game.textOf("remain"), "0 left");
    // The count stays at 1 even with none left, so the cost shows one piece.
    EXPECT_EQ(game.textOf("cost_value"), "10");
}

TEST_F(Store, AShorterListFallsBackToItsFirstRowAndAnEmptyOneBuysNothing) {
    openMall({Ware{kHealingPotion}, Ware{kWhetstone}});
    game.tapText("Whetstone");
    sendList(10, {Ware{kManaPotion}});
    game.tap("buy_btn");
    EXPECT_EQ(server.next(9002).decoded(), "Mana Potion");
    server.send({.id = 9002, .body = "ok"});

    // Half a list has arrived, and is not drawn yet.
    sendList(10, {Ware{kWhetstone}}, 1, 2);
    game.tap("buy_btn");
    // The message is for list 10 but the ware is tagged 99, so the mall gets no row that could be
    // bought.
    sendList(10, {Ware{kWhetstone, 99}});
    game.tap("buy_btn");
    EXPECT_FALSE(server.sent(9002));
}

TEST_F(Store, ABadPageEndsTheWait) {
    for (const size_t wareCount : {0, 15}) {
        store.CreateStoreLayer(0);
        EXPECT_TRUE(game.isBusy());
        sendList(10, std::vector<std::string>(wareCount, Ware{kWhetstone}));
        EXPECT_FALSE(game.isBusy()) << wareCount;
    }
}

TEST_F(Store, TheMerchantOpensWithHisLastPage) {
    // No request goes first: the list itself opens the shop, once page 2 of 2 is in.
    sendList(41, {Ware{kHealingPotion, 41}}, 1, 2);
    EXPECT_FALSE(game.shows("shop_layer"));
    sendList(41, {Ware{kManaPotion, 41}}, 2, 2);
    setMoney(9, 1000);
    game.tap("buy_btn");
    EXPECT_TRUE(game.showsString(20623));
    game.tap("recharge_btn");
    EXPECT_FALSE(game.shows("shop_layer"));
    EXPECT_TRUE(game.shows("vip_layer"));
}

TEST_F(Store, TheGuildsWaresKeepTheirFirstEntry) {
    // Both records are of type 41 and the first is kept: 100 gives a unit price of 1, where 900
    // would give 9. The mall list that follows leaves the guild's wares in place, and 5209 then
    // takes the 5 down to 2.
    sendList(32, {Ware{kWhetstone, 32, 100, 1, 5, "Stone"}, Ware{kWhetstone, 32, 900}});
    sendList(10, {Ware{kManaPotion}});
    server.send({.id = 5209, .recog = 32, .param1 = 2, .body = "Stone"});
    const auto& entry = store.guildStore().at(kWhetstone);
    EXPECT_EQ(std::tuple(entry.unitPrice(), entry.remainNum), std::tuple(1, 2));
}

}  // namespace
