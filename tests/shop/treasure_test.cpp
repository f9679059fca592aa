/*
 * Follows a treasure draw from the server's text answers to the light that runs round a ring of 18
 * slots and the prizes it lists. The first test reads the texts on their own; the fixture sends
 * the ring before the window opens and then answers requests. Request 5269 and answer 6101 share a
 * topic number: 1 for a single draw, 2 for ten, 3 for the costs, while topic 0 brings the ring.
 * The draw buttons stay off until the last prize is listed or the draw fails. Prize bag, points
 * store and ticker have messages of their own.
 */
#include <fmt/format.h>

#include "base/bytes.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/treasure/treasure_protocol.h"
#include "support/host_log.h"
#include "support/world_test.h"

using platform::HostValues;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using namespace treasure;

constexpr int kRoyalElixir = 16, kWhetstone = 41;

TEST(TreasureTexts, MissingFieldsReadAsNothing) {
    const auto ring = parseRing("5;6;7");
    EXPECT_EQ(std::tuple(ring[0], ring[1], ring[2], ring[3], ring[17]), std::tuple(5, 6, 7, 0, 0));

    const Costs costs = parseCosts("0:0;2:180");
    EXPECT_EQ(std::tuple(costs.single.kind, costs.ten.kind, costs.ten.amount), std::tuple(0, 2, 180));
    EXPECT_EQ(parseCosts("1").ten.amount, 0);

    // After the code and the number of prizes come pairs of slot and type, then the costs of one
    // draw and of ten. Slots are written from 1 and stored from 0, so 4 becomes 3.
    const DrawResult drawn = parseDraw("0;1;4:1203;1:20;2:180");
    ASSERT_EQ(drawn.rewards.size(), 1u);
    EXPECT_EQ(std::tuple(drawn.rewards[0].slot, drawn.rewards[0].typeId), std::tuple(3, 1203));
    EXPECT_EQ(std::tuple(drawn.costs.single.kind, drawn.costs.single.amount, drawn.costs.ten.amount),
              std::tuple(1, 20, 180));
    // Off the ring, missing, or more than the fields hold.
    EXPECT_THAT(parseDraw("0;4;19:5;0:6;18:7").rewards, testing::SizeIs(1));
    EXPECT_EQ(parseDraw("0;100000;1:5").rewards.size(), 1u);
    EXPECT_EQ(parseDraw("1;1;4:1203").code, kCannotPay);
    EXPECT_THAT(parseDraw("1;1;4:1203").rewards, IsEmpty());

    const AnnouncementData nameOnly = parseAnnouncement("Bram");
    EXPECT_EQ(std::tuple(nameOnly.name, nameOnly.typeId), std::tuple("Bram", 0));

    const auto typeOf = [](std::string_view name) -> std::optional<int> {
        return name == "Known" ? std::optional(9) : std::nullopt;
    };
    // An unknown name drops its entry, while a known name with nothing after it stays, with count
    // 0 and not bound.
    const auto bag = parseBag("Unknown*1*0/Known*3*1/Known", typeOf);
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(std::tuple(bag[0].typeId, bag[0].count, bag[0].bound), std::tuple(9, 3, true));
    EXPECT_EQ(std::tuple(bag[1].count, bag[1].bound), std::tuple(0, false));
    std::string many;
    for (int i = 0; i < 120; ++i) many += "Known*1*0/";
    EXPECT_EQ(parseBag(many, typeOf).size(), 100u);
}

// The sample ring: each slot holds an item of its own.
constexpr std::array<int, kRingSize> kRing{10, 11, 12, 13, 16, 18, 20, 21, 40,
                                           41, 42, 43, 44, 50, 51, 52, 53, 60};

class Treasure : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        server.send({.id = 6101, .recog = 0, .body = fmt::to_string(fmt::join(kRing, ";"))});
    }
    void open(const std::string& costs = "1:20;1:180") {
        game.tap("func_btn_1");
        EXPECT_EQ(server.next(5269).recog, 3);
        EXPECT_TRUE(game.isBusy());
        answer(3, costs);
        EXPECT_FALSE(game.isBusy());
    }
    void answer(int topic, const std::string& body) {
        server.send({.id = 6101, .recog = topic, .body = body});
    }
    // With recog 1 the message brings contents and score. With 0 only the score is taken and the
    // body is ignored.
    void sendBag(const std::string& body, int score = 0, int recog = 1) {
        server.send({.id = 859, .recog = recog, .param1 = score, .body = body});
    }
    bool canDraw() const { return game.find<engine::Widget>("lottery_0")->isEnabled(); }
    // The slots that the light shows, brightest first.
    std::vector<int> light() const {
        // Opacity is stored negated so that an ascending sort puts the brightest first. The slot
        // is looked up by item type, which works only because no type occurs twice in kRing.
        std::vector<std::pair<int, int>> lit;
        for (engine::Node* frame : game.findAll("func/item_selected")) {
            engine::Node* cell = frame;
            while (cell && !dynamic_cast<GoodsItem*>(cell)) cell = cell->parent();
            const auto slot =
                std::ranges::find(kRing, static_cast<GoodsItem*>(cell)->typeId()) - kRing.begin();
            lit.emplace_back(-frame->opacity(), static_cast<int>(slot));
        }
        std::ranges::sort(lit);
        std::vector<int> slots;
        for (const auto& [opacity, slot] : lit) slots.push_back(slot);
        return slots;
    }
    int awards() const { return game.find<engine::ListView>("award_list")->itemCount(); }

    harness::HostLog host;
};

TEST_F(Treasure, ASingleDrawSlowsDownAndStopsOnItsPrize) {
    open();
    EXPECT_TRUE(game.shows("desc_1"));
    EXPECT_EQ(std::tuple(game.textOf("value_3"), game.textOf("value_4")), std::tuple("20", "180"));
    game.tap("lottery_0");
    EXPECT_EQ(server.next(5269).recog, 1);
    // Reported at the tap, before the server answers, with the 20 from the costs on show.
    EXPECT_THAT(host["buyItemWithYB"],
                ElementsAre(HostValues{{"itemName", tr(20521)}, {"itemCount", 1}, {"itemPrice", 20}}));
    EXPECT_FALSE(canDraw());

    // Each move of the light, with the time it was made.
    std::vector<std::pair<float, int>> moves;
    float now = 0;
    // A move is noted only when the brightest slot changes, which leaves out the dimmer slots and
    // the frames spent standing still.
    game.onFrame([&](float dt) {
        now += dt;
        const auto lit = light();
        if (!lit.empty() && (moves.empty() || moves.back().second != lit.front()))
            moves.emplace_back(now, lit.front());
    });
    // The next single draw costs 0:0, so its price disappears. The prize is type 16 although kRing
    // has 13 in slot 3: the light goes by the slot, the award list by the type sent.
    answer(1, "0;1;4:16;0:0;2:180");
    EXPECT_FALSE(game.isBusy() || canDraw());
    EXPECT_TRUE(game.shows("desc_0"));
    EXPECT_FALSE(game.shows("value_3"));
    ASSERT_TRUE(game.runUntil([&] { return awards() == 1; }));
    game.step();
    EXPECT_TRUE(canDraw());

    // Three rounds of the ring and on to slot 3: fast for 54 steps, slowly after.
    ASSERT_EQ(moves.size(), 58u);
    EXPECT_EQ(moves.back().second, 3);
    // From slot 0 the light takes 3 times 18 plus 3, or 57 steps, which with the start makes 58
    // entries. Gaps 1 to 53 are fast; the last four, beginning with the third return to slot 0,
    // take 0.2 each.
    for (size_t move = 1; move < moves.size(); ++move) {
        const float gap = moves[move].first - moves[move - 1].first;
        EXPECT_NEAR(gap, move < 54 ? 0.03f : 0.2f, 0.01f) << move;
    }
    game.run(2);
    EXPECT_TRUE(game.showsText("Royal Elixir", "award_list"));
    EXPECT_TRUE(hasRedDot(*game.find("func_btn_1")));
    game.picture("treasure_drawn");
}

TEST_F(Treasure, TenPrizesComeForwardAndBackInTurn) {
    open();
    game.tap("lottery_1");
    EXPECT_EQ(server.next(5269).recog, 2);
    std::string body = "0;10";
    // The two 9s make one prize follow another on the same slot, and 17 and 0 take the light
    // across the end of the ring.
    const int slots[] = {3, 6, 2, 9, 9, 17, 0, 5, 4, 12};
    for (const int slot : slots) body += fmt::format(";{}:{}", slot + 1, kRing[slot]);
    answer(2, body + ";1:20;1:180");

    for (int prize = 0; prize < 10; ++prize) {
        ASSERT_TRUE(game.runUntil([&] { return awards() == prize + 1; })) << prize;
        EXPECT_EQ(light().front(), slots[prize]);
        if (prize == 9) break;
        // 0.068 is time for two steps of about 0.03 but not for a third.
        game.run(2 * 0.034f);                      // one step on the spot, then one away
        const int step = prize % 2 == 0 ? -1 : 1;  // the next prize is reached the other way round
        // Adding kRingSize keeps the remainder from going negative: one step back from slot 0 is
        // 17 % 18, slot 17.
        EXPECT_EQ(light().front(), (slots[prize] + step + kRingSize) % kRingSize) << prize;
        EXPECT_FALSE(canDraw());
    }
    EXPECT_TRUE(canDraw());
}

TEST_F(Treasure, WhatStopsADrawGivesTheButtonsBack) {
    open();
    const std::pair<std::string, int> refusals[] = {{"1", 20510}, {"2", 20512}};
    for (const auto& [code, hint] : refusals) {
        game.tap("lottery_1");
        EXPECT_EQ(server.next(5269).recog, 2);
        answer(2, code);
        EXPECT_TRUE(game.showsString(hint));
        EXPECT_TRUE(canDraw());
    }
    // A prize off the ring, a count that no animation plays, and an answer that cannot be read.
    for (const std::string& body :
         std::vector<std::string>{"0;1;19:16", "0;3;1:16;2:16;3:16", std::string(4096, '0')}) {
        // Each of these answers has to end both the wait and the draw, since the next round needs
        // the button again. None may leave a prize in the list.
        game.tap("lottery_0");
        EXPECT_EQ(server.next(5269).recog, 1);
        EXPECT_TRUE(game.isBusy());
        answer(1, body);
        EXPECT_FALSE(game.isBusy());
        EXPECT_TRUE(canDraw()) << body.substr(0, 20);
    }
    EXPECT_EQ(awards(), 0);

    // New costs take effect in the open window, and a draw that they put out of reach is refused
    // without a request.
    answer(3, "3:20;1:180");
    game.tap("lottery_0");
    EXPECT_TRUE(game.showsString(20510));
    EXPECT_FALSE(server.sent(5269));
    game.tapString(20513);
    EXPECT_FALSE(game.shows("treasure_layer"));
    EXPECT_TRUE(game.shows("vip_layer/panel_1"));
}

TEST_F(Treasure, TheShortAnimationShowsThePrizesAtOnce) {
    open();
    game.tap("speed_up_back");
    EXPECT_TRUE(game.shows("speed_up_icon"));
    game.tap("lottery_0");
    // Three prizes stop a draw in the long animation but are played here. The first is listed with
    // the answer itself, the others within 0.3.
    answer(1, fmt::format("0;3;1:{};2:{};3:{};1:20;1:180", kRing[0], kRing[1], kRing[2]));
    EXPECT_EQ(awards(), 1);
    game.run(0.3f);
    EXPECT_EQ(awards(), 3);
    EXPECT_TRUE(canDraw());
}

TEST_F(Treasure, ThePrizeBagFillsAndEmptiesIntoTheBag) {
    open();
    game.tap("bag_btn");
    EXPECT_EQ(server.next(5112).id, 5112);
    EXPECT_TRUE(game.isBusy());
    std::string body = "Nothing Known*1*0";
    // With the unknown name in front, 101 entries go out. Reading stops after 100 and the unknown
    // one uses up a place, so 99 are shown and 144 less 99 leaves 45 free.
    for (int i = 0; i < 100; ++i) body += i % 2 ? "/Royal Elixir*2*1" : "/Whetstone*5*0";
    sendBag(body, 350);
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(game.textOf("txt_num"), "99/144");
    EXPECT_EQ(game.textOf("value_1"), "350");
    EXPECT_EQ(TreasureMgr::inst()->GetTreasureBagReaminNum(), 45);
    EXPECT_TRUE(hasRedDot(*game.find("func_btn_1")));
    game.picture("prize_bag_full");

    game.tap("tobag");
    EXPECT_EQ(server.next(5115).id, 5115);
    EXPECT_TRUE(game.isBusy());
    // An empty body is a full answer: the prizes have been moved, so the wait ends and both the
    // button and the red dot go off.
    sendBag("", 350);
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(game.textOf("txt_num"), "0/144");
    auto* move = game.find<engine::Widget>("tobag");
    EXPECT_FALSE(move->isEnabled());
    EXPECT_EQ(move->opacity(), 100);
    EXPECT_FALSE(hasRedDot(*game.find("func_btn_1")));

    sendBag("Whetstone*1*0", 420, 0);
    EXPECT_EQ(game.textOf("value_1"), "420");
    EXPECT_EQ(game.textOf("txt_num"), "0/144");

    // The bag goes with the treasure window, and a later answer finds neither.
    TreasureMgr::inst()->CloseTreasureLayer();
    sendBag("Whetstone*1*0", 420);
    EXPECT_FALSE(game.shows("treasure_bag_layer"));
    open();
    EXPECT_FALSE(game.shows("treasure_bag_layer"));
}

struct Ware {
    int type = 0;
    int price = 0;

    // The layout is that of the store's records, with the tag fixed at 52, the list that the
    // points store asks for.
    operator std::string() const {
        base::ByteWriter record;
        record.i32(type + 1).padTo(206).u16(52).padTo(244).i32(price).padTo(252).u8(0);
        return record.countedText("", 10).countedText("2031-08-01", 11).u16(0).padTo(280).str();
    }
};

TEST_F(Treasure, ThePointsStoreIsPaidInScore) {
    open();
    sendBag("", 75, 0);
    // Each visit fetches its data again, so the wait has to start and end three times, not just on
    // the first.
    for (int selection = 0; selection < 3; ++selection) {
        if (selection > 0) {
            game.tap("tag_0_0");
            EXPECT_EQ(server.next(5269).recog, 3);
            answer(3, "1:20;1:180");
        }
        game.tap("tag_1_0");
        EXPECT_EQ(server.next(9000).param2, 52);
        EXPECT_TRUE(game.isBusy());
        server.send({.id = 9001,
                     .param1 = 1,
                     .param2 = 1,
                     .param3 = 52,
                     .records = {Ware{kWhetstone, 2550}, Ware{kRoyalElixir, 1000}}});
        EXPECT_FALSE(game.isBusy());
    }
    EXPECT_EQ(game.textOf("panel_1/have_value"), "75");
    EXPECT_FALSE(game.shows("panel_1/recharge_btn"));
    // Three at 25.50 make 76.50, shown as 76. The rounding comes after the multiplication: 3 times
    // 25 would be 75, which the score could pay. With a score of 76 the purchase goes through.
    game.fill("count_field", "3");
    game.pressEnter();
    EXPECT_EQ(game.textOf("panel_1/cost_value"), "76");
    game.tap("panel_1/buy_btn");
    EXPECT_TRUE(game.showsString(20518));
    EXPECT_FALSE(server.sent(9002));

    sendBag("", 76, 0);
    game.tap("panel_1/buy_btn");
    const auto request = server.next(9002);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.decoded()), std::tuple(3, 52, "Whetstone"));
}

TEST_F(Treasure, TheTickerKeepsTheLatestTwenty) {
    // The list comes before the window is open, so it has to be kept until then. A # parts the
    // entries and a / the name from the type; Corwin has no type and is not shown.
    server.send({.id = 5212, .body = "Bram/16#Corwin"});
    open();
    EXPECT_TRUE(game.showsText("Bram", "prompt"));
    EXPECT_FALSE(game.showsText("Corwin", "prompt"));
    // Bram and 25 finders make 26, so the oldest six go: Bram and Finder 0 to 4.
    for (int i = 0; i < 25; ++i) server.send({.id = 5211, .body = fmt::format("Finder {}/41", i)});
    EXPECT_EQ(game.find<engine::ListView>("prompt")->itemCount(), 20);
    EXPECT_FALSE(game.showsText("Finder 4", "prompt"));
    EXPECT_TRUE(game.showsText("Finder 24", "prompt"));
}

TEST_F(Treasure, AnEmptyTickerSaysThatNobodyHasWonAndALongOneIsRefused) {
    const auto& ticker = TreasureLotteryMgr::inst()->ticker();
    server.send({.id = 5212, .body = "Bram/16"});
    // The long body is refused and leaves Bram's entry in place, whereas the empty one counts as a
    // list without entries and clears the ticker.
    server.send({.id = 5212, .body = std::string(4096, '#')});
    EXPECT_EQ(ticker.size(), 1u);
    server.send({.id = 5212, .body = ""});
    EXPECT_TRUE(ticker.empty());
}

}  // namespace
