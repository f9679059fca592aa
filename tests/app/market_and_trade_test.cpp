// The real client against the stand-in's market and its trading partner.
#include "items/records/player_item_controller.h"
#include "shop/market/market_mgr.h"
#include "shop/trade/trading_mrg.h"
#include "support/item_cells.h"
#include "support/standin_test.h"
#include "world/actors/actor_manager.h"
#include "world/player/player_property_mgr.h"

using namespace harness;

namespace {

using MarketAndTrade = StandinBelongingsTest;

TEST_F(MarketAndTrade, SellingBuyingAndWithdrawing) {
    auto& market = *MarketMgr::Inst();
    market.CreateMarketLayer();
    game.tapString(2220);
    game.tapString(2230);
    game.runUntil([&] { return !game.isBusy(); });
    EXPECT_EQ(market.pageCount(), 3);
    // The waits below rest on this 20: a shorter page is the sign that the search was answered,
    // and 20 again that the weapons are back.
    ASSERT_EQ(market.pageOffers().size(), 20u);

    game.fill("search_box", "Potion");
    game.tap("btn_return");
    ASSERT_TRUE(game.runUntil([&] { return market.pageOffers().size() < 20u; }));
    EXPECT_TRUE(game.showsText("Great Mana Potion", "list_view"));
    EXPECT_FALSE(game.showsText("Recruit Sword", "list_view")) << "the search replaced the page";
    game.tapString(2230);
    ASSERT_TRUE(game.runUntil([&] { return market.pageOffers().size() == 20u; })) << "the weapons again";

    const int ingots = player.ingots;
    // Copied, not referenced, because the page is replaced after the purchase while the price is
    // still needed.
    const market::Offer bought = market.pageOffers().front();
    market.RequestBuyItem(bought.item.itemId);
    game.tap("btn_confirm");
    // Waits for the price to be taken, say 500 ingots down to 470 for an offer at 30, and for the
    // new page to have arrived, which the next check reads.
    game.runUntil([&] { return player.ingots == ingots - bought.price && !game.isBusy(); });
    EXPECT_EQ(player.ingots, ingots - bought.price);
    EXPECT_EQ(market.pageOffers().size(), 20u) << "the page is asked for again";

    const int stones = idOf("Whetstone");
    // An id of -1 means that the bag holds no such item. Without this check, the one after the
    // sale would hold from the start.
    ASSERT_NE(stones, -1);
    game.tapString(2201);
    market.SaleItem(stones, 75);
    game.runUntil([&] { return market.ownOffers().size() == 1; });
    EXPECT_EQ(idOf("Whetstone"), -1);
    EXPECT_TRUE(game.showsText("75", "market_layer/panel_1"));
    // The offer is taken back under the id that the stones had in the bag, so the id has to be
    // kept although the bag has lost them.
    market.CancelItem(stones);
    game.tap("btn_confirm");
    game.runUntil([&] { return market.ownOffers().empty(); });
    EXPECT_NE(idOf("Whetstone"), -1);
}

TEST_F(MarketAndTrade, ATradeWithSeraphine) {
    // She strolls about the square: she is picked where she stands, and asked from her frame's menu.
    constexpr int kSeraphine = 800001;
    ASSERT_TRUE(game.runUntil([] { return actorManager::Inst()->GetActor(kSeraphine) != nullptr; }));
    game.run(1);
    // Her place is worked out at the moment of the tap, as she moves. The point lies 24 off her
    // node's origin, on her figure.
    game.tapAt(actorManager::Inst()->GetActor(kSeraphine)->GetNode()->toScreen({0, 24}));
    game.tap("face");
    game.tapString(1629, "action_menu");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("trading_ing_layer"); }));
    const int scrolls = idOf("Town Scroll");
    game.tap(iconOf(game, scrolls, "PageView"));
    // An icon that no longer takes touches shows that the scroll has been laid into the trade.
    game.runUntil([&] { return !iconOf(game, scrolls, "PageView")->isTouchable(); });
    // Leaves her the time to put up her own side, which no press of the player's brings about.
    game.run(7);
    EXPECT_TRUE(game.showsText("50", "trading_ing_layer")) << "her ingots";
    EXPECT_EQ(game.textOf("level_0"), "64") << "picked, she is the partner";
    game.picture("trade_with_seraphine");

    // Counted just before the trade is closed, so that the differences below are the trade's
    // alone: one sword more and 50 ingots more, say 550 after 500.
    const int ingots = player.ingots, swords = items.GetBagItemCountByTypeID(2400);
    game.tap("Button_31");
    game.runUntil([&] { return game.shows("msakmyself"); });
    // The same button is pressed twice. The first press brings up the mark waited for above, and
    // the second, after it, completes the trade and closes the window.
    game.tap("Button_31");
    ASSERT_TRUE(game.runUntil([&] { return !game.shows("trading_ing_layer"); }));
    EXPECT_EQ(idOf("Town Scroll"), -1);
    EXPECT_EQ(items.GetBagItemCountByTypeID(2400), swords + 1) << "hers, the potion she took back";
    EXPECT_EQ(player.ingots, ingots + 50);
}

TEST_F(MarketAndTrade, SeraphinesRequestIsAnsweredFromTheNoticeButton) {
    ASSERT_TRUE(game.runUntil([] { return actorManager::Inst()->GetActor(800001) != nullptr; }));
    standin.runCommand("trade ask");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("message_ui_bg/btn_4"); }));
    game.tap("message_ui_bg/btn_4");
    EXPECT_EQ(game.textOf("playerName"), "Seraphine");
    game.tap("agreed");
    // Looked at straight after the press, without a wait: the button goes with the answer, not
    // with the start of the trade.
    EXPECT_FALSE(game.shows("message_ui_bg/btn_4")) << "answered";
    ASSERT_TRUE(game.runUntil([&] { return game.shows("trading_ing_layer"); }));
    EXPECT_FALSE(game.shows("trading_ask_layer"));
    EXPECT_EQ(game.textOf("level_0"), "64") << "she asked and was never picked, yet she stands in view";
    game.tap("Button_43");
    // Leaving the trade closes the window at once too, with no wait for the server.
    EXPECT_FALSE(game.shows("trading_ing_layer"));
}

}  // namespace
