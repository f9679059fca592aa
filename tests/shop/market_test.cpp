#include <deque>

#include "base/bytes.h"
#include "items/records/player_item_controller.h"
#include "shop/market/market_mgr.h"
#include "support/item_cells.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;
using testing::ElementsAre;

namespace {

constexpr int kPotion = 10, kRecruitSword = 2000, kIronSword = 2100, kDragonSword = 2400;

// An offer as the market sends it: the item's 107 bytes with the asking price at byte 48.
std::string offer(const TestItem& item, int price, bool dimmed = false) {
    std::string record = itemRecord(item);
    base::ByteWriter priceBytes;
    priceBytes.i32(price);
    record.replace(48, 4, priceBytes.str());
    record[83] = dimmed ? 1 : 0;
    return record;
}

TEST(MarketOffers, PagesOfTwenty) {
    for (const auto& [offers, pages] : {std::pair(41, 3), {40, 2}, {1, 1}, {0, 0}, {-5, 0}})
        EXPECT_EQ(market::pageCountOf(offers), pages) << offers;
}

TEST(MarketOffers, LowTypesSortByRequirementAndPriceHighTypesByItemType) {
    // Requirement high and low halves, price, and the type id that tells the offers apart.
    struct Case {
        int high, low, price, typeId;
    };
    const std::vector<Case> cases{{30, 2, 500, 4}, {30, 1, 900, 3}, {40, 5, 100, 2}, {30, 1, 700, 1}};
    std::deque<ItemDataMgr::ItemInfo> types;
    std::vector<market::Offer> offers;
    for (const Case& c : cases) {
        types.push_back({.typeId = c.typeId, .requirement = c.high << 16 | c.low});
        offers.push_back({.item = {.typeId = c.typeId}, .type = &types.back(), .price = c.price});
    }
    const auto order = [&](int marketType) {
        auto sorted = offers;
        market::sortMarketItems(sorted, marketType);
        std::vector<int> typeIds;
        for (const auto& sortedOffer : sorted) typeIds.push_back(sortedOffer.item.typeId);
        return typeIds;
    };
    EXPECT_THAT(order(2), ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(order(7), ElementsAre(1, 2, 3, 4));
}

class Market : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fillBag(server, {{1, kRecruitSword}, {2, kPotion, 5}, {3, kIronSword, 1, 3}});
        market.CreateMarketLayer();
    }
    void chooseWeapons() {
        game.tapString(2220);
        game.tapString(2230);
    }
    void sendPage(int total, const std::vector<std::string>& offers) {
        server.send(
            {.id = 5074, .recog = total, .param2 = static_cast<int>(offers.size()), .records = offers});
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const std::string& text : game.texts("list_view"))
            if (text.find("Sword") != std::string::npos || text.find("Potion") != std::string::npos)
                names.push_back(text);
        return names;
    }

    MarketMgr& market = *MarketMgr::Inst();
};

TEST_F(Market, WholeRecordsAreReadUpToTheCountAndNothingPastThem) {
    std::string first = offer({.id = 5, .type = kPotion, .count = 0}, 70);
    // A text that fills its field to the end of the record.
    std::fill(first.begin() + 53, first.begin() + 83, 'A');
    const std::string second = offer({.id = 6, .type = kIronSword, .level = 2}, 900);
    const std::string unknown = offer({.id = 7, .type = 99999}, 1);

    const auto offers = market::parseOffers(first + unknown + second + second.substr(0, 50), 9);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(std::tuple(offers[0].item.itemId, offers[0].price, offers[0].item.count), std::tuple(5, 70, 0));
    EXPECT_EQ(std::tuple(offers[1].item.itemId, offers[1].item.typeId, offers[1].price,
                         offers[1].item.reinforceLevel),
              std::tuple(6, kIronSword, 900, 2));
    EXPECT_EQ(market::parseOffers(first + second, 1).size(), 1u);
    EXPECT_TRUE(market::parseOffers(first, -3).empty());
    // A record's count of 0 or less is one piece on offer.
    for (const auto& [count, offered] : {std::pair{0, 1}, {-2, 1}, {3, 3}})
        EXPECT_EQ(market::parseOffers(offer({.type = kPotion, .count = count}, 1), 1).at(0).count, offered)
            << count;
}

TEST_F(Market, ACategoryGivesSortedPagesAndTheShownOneIsNotAskedAgain) {
    chooseWeapons();
    const auto request = server.next(5147);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.param2), std::tuple(1, 1, 65536));
    EXPECT_TRUE(game.isBusy());
    sendPage(41, {offer({11, kRecruitSword}, 900), offer({12, kDragonSword, 1, 2}, 100),
                  offer({13, kIronSword}, 500)});
    EXPECT_FALSE(game.isBusy());
    EXPECT_THAT(shownNames(), ElementsAre("Dragon Sword", "Iron Sword", "Recruit Sword"));
    EXPECT_TRUE(game.showsString(2253));
    EXPECT_FALSE(game.showsString(2252));
    EXPECT_TRUE(game.showsText("50", "list_view")) << "the level column";
    game.picture("market_list");

    // The tooltip reads the offer's own record.
    game.tapText("Dragon Sword", "list_view");
    EXPECT_TRUE(game.showsText("+2", "equip_tip"));
    game.tapAt({20, 620});

    game.tapString(2230);
    EXPECT_FALSE(server.sent(5147));
    EXPECT_THAT(shownNames(), ElementsAre("Dragon Sword", "Iron Sword", "Recruit Sword"));

    game.tapString(2253);
    EXPECT_EQ(server.next(5147).param2, 1 + 65536);
    sendPage(41, {offer({14, kPotion}, 3)});
    EXPECT_THAT(shownNames(), ElementsAre("Healing Potion"));
    EXPECT_TRUE(game.showsString(2252));
    EXPECT_TRUE(game.showsString(2253));
    game.tapString(2253);
    EXPECT_EQ(server.next(5147).param2, 2 + 65536);
    sendPage(41, {offer({15, kPotion}, 3)});
    EXPECT_FALSE(game.showsString(2253)) << "the last page";
    game.tapString(2252);
    EXPECT_EQ(server.next(5147).param2, 1 + 65536);
}

TEST_F(Market, ASearchReplacesThePageAndTheCategoryIsAskedForAgain) {
    chooseWeapons();
    server.next(5147);
    sendPage(2, {offer({11, kRecruitSword}, 900), offer({12, kDragonSword}, 100)});

    game.fill("search_box", "Iron");
    game.tap("btn_return");
    const auto search = server.next(5147);
    EXPECT_EQ(std::tuple(search.recog, search.body), std::tuple(6, std::string("Iron\0", 5)));
    sendPage(1, {offer({13, kIronSword}, 500)});
    EXPECT_THAT(shownNames(), ElementsAre("Iron Sword"));

    game.tapString(2230);
    EXPECT_EQ(server.next(5147).recog, 1);
    sendPage(2, {offer({11, kRecruitSword}, 900)});
    EXPECT_THAT(shownNames(), ElementsAre("Recruit Sword"));

    game.fill("search_box", "");
    game.tap("btn_return");
    EXPECT_TRUE(game.showsString(3118));
    EXPECT_FALSE(server.sent(5147));
}

TEST_F(Market, TheItemCategoriesAskForTheirTypesAndSortByItemType) {
    game.tapString(2220);
    EXPECT_FALSE(game.showsString(2240)) << "one category is open at a time";
    game.tapString(2221);
    EXPECT_FALSE(game.showsString(2230));
    game.tapString(2242);
    const auto request = server.next(5147);
    EXPECT_EQ(std::tuple(request.param1, request.param2), std::tuple(13, 65536));
    sendPage(3, {offer({11, kIronSword}, 1), offer({12, kPotion}, 900), offer({13, kRecruitSword}, 5)});
    EXPECT_THAT(shownNames(), ElementsAre("Healing Potion", "Recruit Sword", "Iron Sword"));
    game.tapString(2221);
    EXPECT_FALSE(game.showsString(2242));
}

TEST_F(Market, OwnOffersLeaveTheBagAndEachDealIsConfirmedFirst) {
    game.tapString(2201);
    EXPECT_EQ(server.next(5147).recog, 5);
    EXPECT_TRUE(iconOf(game, 2, "market_layer/panel_1"));
    server.send({.id = 5074, .recog = 1, .param1 = 1, .records = {offer({2, kPotion, 5}, 40, true)}});
    EXPECT_FALSE(playerItemController::Inst()->findBagItem(2));
    EXPECT_FALSE(iconOf(game, 2, "market_layer/panel_1"));
    EXPECT_TRUE(game.showsText("Healing Potion", "market_layer/panel_1"));
    EXPECT_EQ(market.FindOneItemByID(2)->count, 5);
    game.picture("market_own_offers");
    game.tapText("Healing Potion", "market_layer/panel_1");
    EXPECT_TRUE(game.showsText("5", "item_tip"));
    game.tapAt({20, 620});
    game.tap(iconOf(game, 3, "market_layer/panel_1"));
    EXPECT_TRUE(game.showsText("+3", "equip_tip"));
    game.tapAt({20, 620});
    game.tapString(2200);
    game.tapString(2201);
    EXPECT_EQ(server.next(5147).recog, 5) << "every time the tab opens";

    market.SaleItem(1, 300);
    const auto sale = server.next(5147);
    EXPECT_EQ(std::tuple(sale.recog, sale.param1, sale.param2), std::tuple(3, 300, 1));

    market.RequestMarketData(2, 3, 0);
    server.next(5147);
    sendPage(80, {offer({77, kPotion}, 9)});
    market.RequestBuyItem(77);
    EXPECT_TRUE(game.showsString(2250));
    game.tap("btn_confirm");
    const auto buy = server.next(5147);
    EXPECT_EQ(std::tuple(buy.recog, buy.param1), std::tuple(4, 77));
    server.send({.id = 5075, .recog = 1});
    const auto again = server.next(5147);
    EXPECT_EQ(std::tuple(again.recog, again.param1, again.param2), std::tuple(1, 2, 3));
    EXPECT_EQ(market.pageCount(), 0);
    sendPage(80, {});
    server.send({.id = 5075, .recog = 2});
    EXPECT_TRUE(game.showsString(2256));

    market.CancelItem(2);
    EXPECT_TRUE(game.showsString(2251));
    game.tap("btn_ret");
    EXPECT_FALSE(server.sent(5147));
    market.CancelItem(2);
    game.tap("btn_confirm");
    const auto withdrawal = server.next(5147);
    EXPECT_EQ(std::tuple(withdrawal.recog, withdrawal.param1), std::tuple(7, 2));
}

TEST_F(Market, AFullGridTakesNoMoreItems) {
    std::vector<TestItem> items;
    for (int id = 100; id < 172; ++id) items.push_back({id, kRecruitSword});
    market.CloseMarketLayer();
    fillBag(server, items);
    market.CreateMarketLayer();
    game.tapString(2201);
    EXPECT_TRUE(cellOf(game, 100, "market_layer/panel_1"));
    testing::internal::CaptureStdout();
    giveItem(server, {200, kPotion});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "bag overflow!\n");
    EXPECT_TRUE(playerItemController::Inst()->findBagItem(200));
}

}  // namespace
