/*
 * Plays both the server and the other player in a trade, from the first request to the exchange.
 * Message 1025 carries the request between players, where 1 asks, 2 accepts and 3 refuses; 673
 * then opens the window, and items, money and locks travel as further requests. An item moves only
 * when the server confirms it, and since the confirmation names no item, it is matched to the
 * requests by their order. The fixture fills a bag of four items and puts Seraphine within reach;
 * TradeRequest adds the incoming request with its time limits.
 */
#include "base/bytes.h"
#include "engine/ui/widgets.h"
#include "items/records/player_item_controller.h"
#include "net/net_message.h"
#include "shop/trade/trading_mrg.h"
#include "support/item_cells.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

constexpr int kPotion = 10, kRecruitSword = 2000, kIronSword = 2100, kDragonSword = 2400;
constexpr int kSeraphine = 800001;

class Trade : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hero.ingots = 1000;
        sendProperties();
        // Items 2 and 4 carry the same last flag, yet item 2 is refused in the trade and item 4
        // goes in, so the flag alone does not bar an item.
        fillBag(server, {{1, kPotion, 5},
                         {2, kRecruitSword, 1, 0, true},
                         {3, kIronSword, 1, 2},
                         {4, kPotion, 1, 0, true}});
        addPlayer({.id = kSeraphine, .cell = {29, 33}, .name = "Seraphine"});
        settle();
    }
    void askSeraphine() {
        tapActor(kSeraphine);
        game.tap("face");
        game.tapString(1629, "action_menu");
        const auto request = server.next(1025);
        EXPECT_EQ(std::tuple(request.recog, request.body), std::tuple(1, "Seraphine"));
    }
    void openTrade() {
        server.send({.id = 673, .param1 = 20, .body = "Seraphine"});
        ASSERT_TRUE(game.shows("trading_ing_layer"));
    }
    // Looks in the bag's page view alone, and finds nothing for an item on a page not yet turned
    // to.
    engine::Node* inBag(int itemId) { return iconOf(game, itemId, "PageView"); }
    int ownSlotType(int slot) { return game.find<GoodsItem>(numbered("own_slot_", slot))->typeId(); }
    int partnerSlotType(int slot) { return game.find<GoodsItem>(numbered("partner_slot_", slot))->typeId(); }
    static std::string numbered(std::string_view prefix, int number) {
        return std::string(prefix) + std::to_string(number);
    }
    void expectPutIn(int itemId, const std::string& name) {
        const auto request = server.next(1026);
        EXPECT_EQ(std::tuple(request.recog, request.body), std::tuple(itemId, name));
    }
    void tapBeside() { game.tapAt({20, 620}); }
    // Hint lines queue behind those still shown.
    bool seesHint(int id) {
        return game.runUntil([&] { return game.showsString(id); }, 30);
    }

    TradingMrg& trading = *TradingMrg::Inst();
};

TEST_F(Trade, ItemsAndIngotsGoInAndTheTradeEndsOnlyWhenBothConfirm) {
    askSeraphine();
    openTrade();
    EXPECT_EQ(game.textOf("othername"), "Seraphine");
    EXPECT_EQ(game.textOf("mysqlfname"), kHeroName);
    // Counts entries, not pieces: the five potions of item 1 are one of the 4.
    EXPECT_EQ(game.textOf("have_ting"), "4");
    EXPECT_EQ(game.textOf("action"), "20");
    EXPECT_EQ(game.find<engine::Text>("action")->color(), (engine::Color{255, 0, 0}));  // no coins for it

    game.tap(inBag(1));
    expectPutIn(1, "Healing Potion");
    EXPECT_EQ(ownSlotType(1), GoodsItem::kNone) << "only the server puts it in";
    // The confirmed item keeps its icon in the bag, but the icon no longer takes a tap, so the
    // item cannot be offered twice.
    server.send({.id = 675});
    EXPECT_EQ(ownSlotType(1), kPotion);
    EXPECT_FALSE(inBag(1)->isTouchable());

    game.tap(inBag(2));
    EXPECT_TRUE(game.showsString(30518));
    game.tap(inBag(4));
    expectPutIn(4, "Healing Potion");
    server.send({.id = 675});

    game.hold(inBag(3), 1.1f);
    EXPECT_TRUE(game.shows("trade_equip_tip"));
    EXPECT_TRUE(game.shows("trade_equip_tip/Button_24_0"));
    EXPECT_FALSE(server.sent(1026)) << "a hold only shows the item";
    tapBeside();
    EXPECT_FALSE(game.shows("trade_equip_tip"));

    game.fill("money_box", "300");
    game.pressEnter();
    const auto money = server.next(1029);
    EXPECT_EQ(std::tuple(money.recog, money.param1), std::tuple(300, 1));
    // 690 brings the amount accepted and what is left over: 1000 less 300 is 700.
    server.send({.id = 690, .recog = 300, .param1 = 700});
    EXPECT_EQ(game.textOf("havewing"), "700");

    std::string sword = itemRecord({50, kDragonSword, 1});
    for (const int flag : {92, 93, 95}) sword[flag] = static_cast<char>(flag == 95 ? 3 : 1);
    server.send({.id = 682, .body = sword});
    server.send({.id = 691, .recog = 120});
    EXPECT_EQ(partnerSlotType(1), kDragonSword);
    EXPECT_EQ(game.textOf("other"), "120");

    // The partner's record is the window's own: its stars show, and nothing can be done with it.
    game.hold(numbered("partner_slot_", 1), 1.1f);
    EXPECT_EQ(game.findAll("star").size(), 3u);
    EXPECT_FALSE(game.shows("trade_equip_tip/Button_24_0"));
    game.picture("trade_partner_item");
    tapBeside();

    // 719 names the player whose side is locked. Seraphine's lock holds for her side alone, so the
    // hero can still put in the iron sword.
    server.send({.id = 719, .recog = kSeraphine});
    EXPECT_TRUE(game.shows("maskother"));
    EXPECT_TRUE(game.showsString(30517));
    game.tap(inBag(3));
    expectPutIn(3, "Iron Sword");
    server.send({.id = 675});

    // One button does two jobs: the first tap asks for the lock with 1, and once 719 has come for
    // the hero, the next confirms with 2. It is disabled while the lock is pending, which keeps a
    // quick second tap from going out.
    game.tap("Button_31");
    EXPECT_EQ(server.next(1030).recog, 1);
    EXPECT_FALSE(game.find<engine::Widget>("Button_31")->isEnabled());
    server.send({.id = 719, .recog = kHeroId});
    EXPECT_TRUE(game.shows("msakmyself"));
    EXPECT_EQ(game.textOf("myself"), "300");
    EXPECT_FALSE(game.shows("money_box"));
    game.picture("trade_locked");
    game.tap("Button_31");
    EXPECT_EQ(server.next(1030).recog, 2);
    server.send({.id = 720});
    EXPECT_TRUE(seesHint(30510));
    // 720 leaves the bag as it was. The items put in leave it only with 687, which also closes the
    // window; item 2 was refused and stays.
    EXPECT_TRUE(playerItemController::Inst()->findBagItem(1));

    server.send({.id = 687});
    EXPECT_FALSE(game.shows("trading_ing_layer"));
    for (const int itemId : {1, 3, 4})
        EXPECT_FALSE(playerItemController::Inst()->findBagItem(itemId)) << itemId;
    EXPECT_TRUE(playerItemController::Inst()->findBagItem(2));
}

TEST_F(Trade, AnswersActOnWhatWasAskedInTheirOrder) {
    openTrade();
    game.tap(inBag(1));
    game.tap(inBag(3));
    // Potion and sword are both under way here, so the first 675 has to settle the older request
    // and the second the newer one.
    server.send({.id = 675});
    EXPECT_EQ(ownSlotType(1), kPotion) << "the first answer is the potion's";
    server.send({.id = 675});
    EXPECT_EQ(ownSlotType(2), kIronSword);
    server.takeAll(1026);

    game.tap(numbered("own_slot_", 1));
    game.tap(numbered("own_slot_", 2));
    EXPECT_EQ(server.next(1027).recog, 1);
    EXPECT_EQ(server.next(1027).recog, 3);
    // Taking out works the same way: one 677 frees slot 1 and the potion's icon, and the sword
    // keeps slot 2 instead of moving up.
    server.send({.id = 677});
    EXPECT_EQ(ownSlotType(1), GoodsItem::kNone);
    EXPECT_EQ(ownSlotType(2), kIronSword);
    EXPECT_TRUE(inBag(1)->isTouchable());
    EXPECT_FALSE(inBag(3)->isTouchable());

    server.send({.id = 682, .body = itemRecord({60, kPotion, 3})});
    // 0x3c is 60, the id of the item just put in. The explicit length makes the body exactly that
    // one byte.
    server.send({.id = 683, .body = std::string("\x3c", 1)});
    EXPECT_EQ(partnerSlotType(1), GoodsItem::kNone);
}

TEST_F(Trade, APressThatIsTakenOverOpensNothingLater) {
    openTrade();
    const auto at = game.press(inBag(3));
    ASSERT_TRUE(at);
    // Moving 80 to the left turns the press into a drag. The 1.5 that follow are longer than the
    // 1.1 that open a tip elsewhere, so a hold still being timed would show itself.
    game.moveTo(*at + engine::Vec2{-80, 0});
    game.run(1.5f);
    game.release();
    game.run(1);
    EXPECT_FALSE(game.shows("trade_equip_tip"));
    game.tap(inBag(1));
    expectPutIn(1, "Healing Potion");
}

TEST_F(Trade, TheBagFillsPageByPageAndSkipsUnknownTypes) {
    std::vector<TestItem> items;
    // Item 7 counts in the 30 but gets no cell, so items 1 to 26 fill the 25 cells of the first
    // page and item 27 begins the second.
    for (int id = 1; id <= 30; ++id) items.push_back({id, id == 7 ? 99999 : kPotion});
    fillBag(server, items);
    openTrade();
    EXPECT_EQ(game.textOf("have_ting"), "30");
    EXPECT_TRUE(inBag(26)) << "the 25th cell, after the unknown item";
    EXPECT_FALSE(inBag(27)) << "on the second page";
    game.drag("PageView", {-400, 0});
    game.run(1);
    EXPECT_TRUE(inBag(27));
    EXPECT_TRUE(game.find<engine::CheckBox>("page_2")->isChecked());

    // The dots only show the page: a tap on one turns nothing and marks nothing.
    const auto* third = game.find<engine::CheckBox>("page_3");
    game.tapAt(third->screenBounds().center());
    EXPECT_FALSE(third->isChecked());
    EXPECT_TRUE(game.find<engine::CheckBox>("page_2")->isChecked());
}

TEST_F(Trade, AskingNeedsLevel47) {
    // 46 is the last level refused and 47 the first let through. Clearing the server after each
    // round keeps one level's request from counting for the next.
    for (const auto& [level, asks] : {std::pair{46, false}, {47, true}}) {
        setLevel(level);
        tapActor(kSeraphine);
        game.tap("face");
        game.tapString(1629, "action_menu");
        EXPECT_EQ(server.sent(1025), asks) << level;
        if (!asks) {
            EXPECT_TRUE(seesHint(30512));
        }
        server.clear();
    }
}

TEST_F(Trade, MoneyBeyondTheIngotsIsRefusedHere) {
    openTrade();
    game.fill("money_box", "-1🐉x2");
    EXPECT_EQ(game.textOf("money_box"), "12") << "an amount is digits";
    // 1001 is one more than the hero owns. The fifteen nines do not fit in 32 bits, where they
    // could pass for some other amount.
    for (const std::string amount : {"1001", "999999999999999"}) {
        game.fill("money_box", amount);
        game.pressEnter();
        EXPECT_EQ(game.textOf("money_box"), "0") << amount;
        EXPECT_TRUE(game.showsString(30514));
        EXPECT_FALSE(server.sent(1029));
    }
    server.send({.id = 689});
    EXPECT_TRUE(seesHint(30503));
    // All of them may go in.
    game.fill("money_box", "1000");
    game.pressEnter();
    EXPECT_EQ(server.next(1029).recog, 1000);
}

// What the box shows when the player's side locks is what was offered, however its editing ended.
TEST_F(Trade, AnAmountLeftByATapElsewhereIsOfferedOnce) {
    openTrade();
    game.fill("money_box", "300");
    game.pressEnter();
    EXPECT_EQ(server.next(1029).recog, 300);
    EXPECT_FALSE(server.sent(1029)) << "Enter ends the editing and returns, and offers once";

    game.tap("money_box");
    tapBeside();
    EXPECT_FALSE(server.sent(1029)) << "nothing was typed";

    game.fill("money_box", "450");
    // The tap on the button also ends the editing, so 450 is sent without Enter. A lock that went
    // ahead of it would fix the side with the old 300.
    game.tap("Button_31");
    const auto money = server.next(1029);
    EXPECT_EQ(std::tuple(money.recog, money.param1), std::tuple(450, 1));
    EXPECT_EQ(server.next(1030).recog, 1) << "the amount goes in before the lock";
    EXPECT_FALSE(server.sent(1029));
    server.send({.id = 719, .recog = kHeroId});
    // No 690 came in this test, so the 450 is the amount typed and not one that the server has
    // confirmed.
    EXPECT_EQ(game.textOf("myself"), "450");
}

TEST_F(Trade, ARefusedLockCanBeTriedAgainAndFailuresShowTheirHint) {
    openTrade();
    game.tap("Button_31");
    server.next(1030);
    // 718 refuses the lock and gives the button back. With -3 string 30504 does not appear, with
    // -1 it does; the window stays open either way.
    server.send({.id = 718, .recog = -3});
    EXPECT_FALSE(game.showsString(30504));
    // The refused lock can be asked for again.
    game.tap("Button_31");
    EXPECT_EQ(server.next(1030).recog, 1);
    server.send({.id = 718, .recog = -1});
    EXPECT_TRUE(game.showsString(30504));
    EXPECT_TRUE(game.shows("trading_ing_layer"));

    server.send({.id = 674, .recog = -21, .body = "Ann"});
    EXPECT_TRUE(game.showsText("Ann is trading with somebody else."));
}

TEST_F(Trade, APartnerCancelWaitsForTheTypingToEnd) {
    openTrade();
    game.tap("money_box");
    // A cancel that comes while the box is being edited shows its hint but leaves the window up.
    // Once Enter has ended the editing, the test sends the cancel again, and that one closes it.
    server.send({.id = 681});
    EXPECT_TRUE(game.showsString(30550));
    EXPECT_TRUE(game.shows("trading_ing_layer"));
    game.pressEnter();
    server.next(1029);
    server.send({.id = 681});
    EXPECT_FALSE(game.shows("trading_ing_layer"));
}

TEST_F(Trade, OnlyThePartnersLevelIsShown) {
    addPlayer({.id = 800002, .cell = {27, 33}, .name = "Torvald"});
    // Torvald is the player last tapped, but the trade is with Seraphine. His level must not pass
    // for hers, so the field shows a dash.
    tapActor(800002);
    server.send({.id = 864, .recog = 20, .body = "0/0"});  // exactly the trade's cost in coins
    openTrade();
    EXPECT_EQ(game.textOf("level_0"), "-");
    EXPECT_NE(game.find<engine::Text>("action")->color(), (engine::Color{255, 0, 0}));
    game.tap("Button_43");
    // Cancelling closes the window at once, without waiting for an answer to 1028.
    EXPECT_EQ(server.next(1028).recog, 0);
    EXPECT_FALSE(game.shows("trading_ing_layer"));
}

TEST_F(Trade, EmptyBodiesAreRefusedAndChangeNothing) {
    server.send({.id = 1121, .body = "Seraphine"});
    openTrade();
    struct Case {
        int id;
        int recog;
    };
    // The handler is called directly because its result is what counts here: -1 means refused.
    // Code -21 of 674 is among the cases because its text needs a name, which an empty body does
    // not give.
    for (const auto [id, recog] : {Case{1121, 0}, Case{673, 0}, Case{674, -21}, Case{682, 0}, Case{683, 0}})
        EXPECT_EQ(trading.handleMessage(netMessage({.Recog = recog, .MsgId = id})), -1) << id;
    EXPECT_EQ(trading.partnerName(), "Seraphine");
    EXPECT_EQ(partnerSlotType(1), GoodsItem::kNone);
}

class TradeRequest : public Trade {
protected:
    void ask(std::string name = "Seraphine") { server.send({.id = 1121, .body = name}); }
};

TEST_F(TradeRequest, AnUnansweredRequestIsRefusedAfterFifteenSeconds) {
    // The name field has 512 bytes and the last one ends the text, so 600 letters are cut to 511.
    // The next request replaces the name.
    ask(std::string(600, 'x'));
    EXPECT_EQ(trading.partnerName(), std::string(511, 'x'));
    ask();
    trading.CreateTradingAskLayer();
    EXPECT_EQ(game.textOf("playerName"), "Seraphine");
    game.picture("trade_request");
    game.tap("agreed");
    const auto accept = server.next(1025);
    EXPECT_EQ(std::tuple(accept.recog, accept.body), std::tuple(2, "Seraphine"));
    EXPECT_FALSE(game.shows("trading_ask_layer"));

    // Accepting does not stop the wait; the 673 that opens the trade does. Without it the refusal
    // goes out 15 seconds after the request, here between 14.5 and 15.5.
    game.run(14.5f);
    EXPECT_FALSE(server.sent(5272));
    game.run(1);
    server.next(5272);
    const auto refusal = server.next(1025);
    EXPECT_EQ(refusal.recog, 3);
    EXPECT_EQ(refusal.body, base::padded("Seraphine", 512));
}

TEST_F(TradeRequest, AnAgreedTradeStopsTheWait) {
    ask();
    game.run(5);
    openTrade();
    // With the 5 before it this makes 20 seconds, well past the 15 at which the refusal would have
    // gone out.
    game.run(15);
    EXPECT_FALSE(server.sent(5272));
    EXPECT_FALSE(server.sent(1025));
}

TEST_F(TradeRequest, ThePromptCountsDownAndRefusesOnItsOwn) {
    ask();
    trading.CreateTradingAskLayer();
    // The prompt has a clock of its own: 20 seconds down to 0, one more at 0, then the refusal.
    // The two refusals can be told apart by their bodies, 512 bytes from the request's wait and
    // the bare nine letters from the prompt.
    game.run(1);
    EXPECT_TRUE(game.showsText("Refuse 19s"));
    game.run(19);
    EXPECT_TRUE(game.showsText("Refuse 0s"));
    // The request's own wait ran out first, and refused with the whole name field.
    server.next(5272);
    EXPECT_EQ(server.next(1025).body.size(), 512u);
    game.run(1);
    server.next(5272);
    const auto refusal = server.next(1025);
    EXPECT_EQ(std::tuple(refusal.recog, refusal.body), std::tuple(3, "Seraphine"));
    EXPECT_FALSE(game.shows("trading_ask_layer"));
}

}  // namespace
