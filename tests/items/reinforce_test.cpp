/*
 * Plays the forge window from tap to server message and back: a piece is put on a tab, the texts,
 * stars and buttons are checked, the request is read, and the server's answer is sent by hand. The
 * window works from two tables, bonuses and costs, which the fixture sends after opening it;
 * pieces are refused until the costs are there. A new item record, message 203, is what changes a
 * level or type, while the answer itself brings sounds, hints and usable buttons. The last tests
 * feed the table readers and the manager directly with lengths, counts and codes at their limits.
 */
#include <climits>
#include <optional>

#include "base/bytes.h"
#include "common/tables/string_table.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "items/reinforce/reinforce_layer.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/reinforce/reinforce_protocol.h"
#include "items/tooltips/item_info_mgr.h"
#include "net/net_message.h"
#include "support/host_log.h"
#include "support/item_cells.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;
using testing::ElementsAre;

namespace {

constexpr int kRecruitSword = 2000, kKnightSword = 2200, kWarlordSword = 2300, kRecruitHelm = 2003;
constexpr int kChampionBelt = 2330, kRoyalBelt = 2430, kChampionMedal = 2332;
constexpr int kBear = 3030, kOwl = 3031, kLynx = 3032, kEvolutionStone = 40;
constexpr int kWeaponSlot = 1, kHelmSlot = 3, kBeltSlot = 8, kMedalSlot = 10, kArtifactSlot = 18;

// 18 bytes: the level at 0, six signed 16-bit bonuses from 2 and the kind at 14. The bonuses are
// three pairs of minimum and maximum.
std::string bonusRecord(int level, int kind, std::array<int16_t, 6> bonus) {
    base::ByteWriter record;
    record.u8(level).u8(0);
    for (const int16_t value : bonus) record.u16(uint16_t(value));
    record.u16(kind).u16(0);
    return record.str();
}

// 36 bytes: the level at 0, gold at 4, ingots at 8, the success rate at 12 and the price of
// inheriting at 32.
std::string costRecord(int level, int gold, int ingots, int rate, int inherit) {
    base::ByteWriter record;
    record.u8(level).zeros(3).i32(gold).i32(ingots).u8(rate).padTo(32).i32(inherit);
    return record.str();
}

// A body as the list decoder hands it on: a count, then a length before each record.
std::string listBody(int16_t count, const std::vector<std::pair<int32_t, std::string>>& records) {
    base::ByteWriter body;
    body.u16(uint16_t(count));
    for (const auto& [length, bytes] : records) body.i32(length).bytes(bytes);
    return body.str();
}

class Reinforcement : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The purse is set after the base class has set itself up, and reaches the game only
        // through sendProperties. It covers every step of the costs below, so a test that wants a
        // shortage sets its own amounts.
        hero.gold = 100'000;
        hero.ingots = 500;
        sendProperties();
    }
    // Bonuses of level L: attack 2L-4L; kind 2 also defence and magic defence L-2L.
    void sendBonuses() {
        std::vector<std::string> records;
        for (const int kind : {1, 2}) {
            for (int level = 1; level <= 12; ++level) {
                // Kind 1 raises attack alone. At level 3 it gives 6-12, and kind 2 gives 3-6 more
                // for each defence.
                const auto guard = int16_t(kind == 2 ? level : 0);
                records.push_back(bonusRecord(level, kind,
                                              {int16_t(2 * level), int16_t(4 * level), guard,
                                               int16_t(2 * guard), guard, int16_t(2 * guard)}));
            }
        }
        server.send({.id = 909, .records = records});
    }
    // Level L costs 1000 L gold, 10 L ingots, succeeds at 100 - 5 L percent; inheriting it costs 700 L.
    void sendCosts() {
        // Level 3, for example, costs 3000 gold, 30 ingots for protection, succeeds at 85 percent
        // and is inherited for 2100 gold.
        std::vector<std::string> records;
        for (int level = 1; level <= 12; ++level)
            records.push_back(costRecord(level, 1000 * level, 10 * level, 100 - 5 * level, 700 * level));
        server.send({.id = 5108, .records = records});
    }
    // Opening makes the window ask for its costs with 3102, and the tables are sent only after
    // that request. Without tables the window stays in its waiting state.
    void openForge(bool withTables = true) {
        game.tap("func_touch_rect");
        game.tap("tools_btn_3");
        EXPECT_EQ(server.next(3102).recog, 0);
        if (withTables) {
            sendBonuses();
            sendCosts();
        }
    }
    void showTab(int tab) { game.tap(base::format("view_tag_%d_0", tab)); }
    void showList(int list) { game.tap(base::format("item_tag_%d_0", list)); }
    // Searches the picker alone, since the same piece may also have a cell on the tab.
    void pick(int itemId) { game.tap(iconOf(game, itemId, "reinforce_layer/bagPanel")); }
    void send203(const TestItem& item) { server.send({.id = 203, .body = itemRecord(item)}); }
    // A piece has twelve star places, 0 to 11, and a lit one shows its centre.
    int shownStars() {
        int stars = 0;
        for (int i = 0; i < 12; ++i) stars += game.shows(base::format("panel_0/star_bg_%d/star_center", i));
        return stars;
    }
    // Lines of hints queue behind each other.
    bool hinted(int id) {
        return game.runUntil([&] { return game.showsString(id); });
    }
    bool usable(const char* button) { return game.find<engine::Widget>(button)->isEnabled(); }
    // Read from the manager at each call, because the window may have been closed and opened again
    // in between.
    static ReinforceLayer* layer() { return ReinforceMgr::Inst()->layer(); }
};

TEST_F(Reinforcement, ReinforcesAWornSwordStepByStep) {
    wear(server, {{kWeaponSlot, {.id = 17, .type = kKnightSword, .level = 2}},
                  {kHelmSlot, {.id = 8, .type = kRecruitHelm}}});
    fillBag(server, {{20, kRecruitSword, 1, 5}});
    // Created before the window opens, to catch the calls to the platform that are checked further
    // down.
    HostLog host;
    openForge();
    EXPECT_TRUE(game.shows("reinforce_layer/panel_0"));
    EXPECT_FALSE(server.sent(3102)) << "the costs are asked for once";

    pick(17);
    // Stars show the level that the piece has, 2, while bonus, rate and price are those of the
    // step to 3: 6-12, 100 - 15 = 85 percent and 3000 gold.
    EXPECT_EQ(shownStars(), 2);
    EXPECT_EQ(game.textOf("panel_0/valve_1"), "12-32");
    EXPECT_EQ(game.textOf("panel_0/valve_2"), "+(6-12)") << "the bonus of the next level";
    EXPECT_EQ(game.textOf("panel_0/valve_9"), "85%");
    EXPECT_EQ(game.textOf("panel_0/valve_11"), "3000");
    EXPECT_FALSE(game.shows("panel_0/valve_4")) << "a kind 1 sword has one row";
    EXPECT_TRUE(usable("btn_reinforce"));
    game.picture("reinforce_sword");

    game.tap("btn_reinforce");
    auto request = server.next(5084);
    // The request carries the item's id and, in param2, the level aimed at, one above the present.
    // param3 tells whether the step is protected.
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.param2, request.param3),
              std::tuple(17, 7, 3, 0));
    // The answer gives the sound and the hint. The third star comes with the item record sent
    // after it.
    server.send({.id = 5087});
    EXPECT_EQ(engine::audio::lastEffect(), "android/zhcn/audio/3010.wav");
    EXPECT_TRUE(hinted(1350));
    send203({.id = 17, .type = kKnightSword, .level = 3});
    EXPECT_EQ(shownStars(), 3);
    EXPECT_EQ(cellOf(game, 17, "reinforce_layer/bagPanel")->find<engine::Text>("item_reinforce")->text(),
              "+3");

    // A failure makes the button usable again without any change to the item.
    server.send({.id = 5088, .recog = -1});
    EXPECT_EQ(engine::audio::lastEffect(), "android/zhcn/audio/3011.wav");
    EXPECT_TRUE(hinted(1351));
    EXPECT_TRUE(usable("btn_reinforce"));

    // Protection raises the rate to 100 percent and sets param3 to 1. The purchase reported to the
    // platform has the ingots of level 4 as its price, 10 * 4 = 40.
    game.tap("panel_0/check_box");
    EXPECT_EQ(game.textOf("panel_0/valve_9"), "100%");
    game.tap("btn_reinforce");
    request = server.next(5084);
    EXPECT_EQ(std::tuple(request.param2, request.param3), std::tuple(4, 1));
    EXPECT_THAT(host["buyItemWithYB"], ElementsAre(platform::HostValues{
                                           {"itemName", tr(991102)}, {"itemCount", 1}, {"itemPrice", 40}}));

    // One ingot short of 40 with protection on. The next attempt is one gold short of 4000 with
    // protection off, so that only the gold can be the reason. Neither may send a request.
    setMoney(100'000, 39);
    game.tap("btn_reinforce");
    EXPECT_TRUE(hinted(1354));
    setMoney(3999, 500);
    game.tap("panel_0/check_box");
    game.tap("btn_reinforce");
    EXPECT_TRUE(hinted(1353));
    EXPECT_FALSE(server.sent(5084));
    setMoney(4000, 40);  // exactly the gold and, protected, the ingots of the step
    game.tap("panel_0/check_box");
    game.tap("btn_reinforce");
    EXPECT_EQ(server.next(5084).param3, 1);

    // At level 12 there is no next step, so the price reads 0, the rate is hidden and the button
    // is out of use.
    send203({.id = 17, .type = kKnightSword, .level = 12});
    EXPECT_EQ(shownStars(), 12);
    EXPECT_TRUE(game.shows("reinforce_manji"));
    EXPECT_EQ(game.textOf("panel_0/valve_11"), "0");
    EXPECT_FALSE(game.shows("succ_rate"));
    EXPECT_FALSE(usable("btn_reinforce"));
}

TEST_F(Reinforcement, TheTabFollowsOnlyItsOwnItem) {
    wear(server, {{kWeaponSlot, {.id = 7, .type = kKnightSword, .level = 2}},
                  {kHelmSlot, {.id = 8, .type = kRecruitHelm, .level = 5}}});
    fillBag(server, {{20, kRecruitSword, 1, 12}});
    openForge();
    pick(7);
    // The helm's level 6 would light six stars if the tab took any update for its own. The sword's
    // two must stay.
    send203({.id = 8, .type = kRecruitHelm, .level = 6});
    EXPECT_EQ(shownStars(), 2) << "another item's change leaves the tab alone";
    EXPECT_EQ(layer()->currentTab(), 0);

    // Emptied by a tap on its cell, the tab offers nothing to a failure's refresh.
    game.tap(iconOf(game, 7, "reinforce_layer/panel_0"));
    EXPECT_TRUE(hinted(1317));
    // With a piece on the tab this answer makes the button usable again, so the empty tab is the
    // case to check.
    server.send({.id = 5088, .recog = -1});
    EXPECT_FALSE(usable("btn_reinforce"));
    game.tap("btn_reinforce");
    EXPECT_FALSE(server.sent(5084));

    // A piece at the top put on the emptied tab still shows that it costs nothing more.
    showList(1);
    pick(20);
    EXPECT_TRUE(game.shows("reinforce_manji"));
    EXPECT_TRUE(game.shows("panel_0/valve_11"));
    EXPECT_EQ(game.textOf("panel_0/valve_11"), "0");
    EXPECT_TRUE(game.shows("panel_0/valve_10"));
    EXPECT_FALSE(usable("btn_reinforce"));
    game.picture("reinforce_top");
}

TEST_F(Reinforcement, ItemsWaitForTheCosts) {
    wear(server, {{kWeaponSlot, {.id = 7, .type = kKnightSword, .level = 2}}});
    // Neither table is sent. Later on only the costs follow, and that is enough for a piece to be
    // put on.
    openForge(false);
    pick(7);
    EXPECT_TRUE(hinted(51101));
    EXPECT_EQ(shownStars(), 0);
    // The item menu's way in is held back as well.
    ReinforceMgr::Inst()->SetPreReinfoceItem(7, ReinforceMgr::kWornList);
    EXPECT_TRUE(hinted(1317));

    // Sent twice to show that a repeated table does no harm.
    sendCosts();
    sendCosts();
    pick(7);
    EXPECT_EQ(shownStars(), 2);
    // A refused item leaves the one on the tab.
    ReinforceMgr::Inst()->SetPreReinfoceItem(99, ReinforceMgr::kBagList);
    EXPECT_EQ(shownStars(), 2);
    // A finger that slips along the column, not across the pages, still puts the piece on.
    game.tap(iconOf(game, 7, "reinforce_layer/panel_0"));
    EXPECT_EQ(shownStars(), 0);
    game.drag(iconOf(game, 7, "reinforce_layer/bagPanel"), {0, 25});
    EXPECT_EQ(shownStars(), 2);
    game.tap("btn_reinforce");
    EXPECT_EQ(server.next(5084).recog, 7);
}

TEST_F(Reinforcement, PickerListsReinforceableEquipmentAndHoldsForTheTooltip) {
    // The ids are out of step with the slots on purpose: pieces 1, 2 and 3 are in slots 1, 6 and
    // 11, and the order on screen has to follow the slots.
    wear(server, {{11, {.id = 3, .type = 2031}},
                  {kWeaponSlot, {.id = 1, .type = kKnightSword}},
                  {6, {.id = 2, .type = 2006}},
                  {kArtifactSlot, {.id = 4, .type = kBear}}});
    fillBag(server, {{20, kRecruitSword}, {21, kEvolutionStone, 5}});
    openForge();
    std::vector<float> x;
    for (const int id : {1, 2, 3}) x.push_back(cellOf(game, id, "bagPanel")->position().x);
    EXPECT_LT(x[0], x[1]);
    EXPECT_LT(x[1], x[2]) << "worn pieces go by slot";
    EXPECT_FALSE(cellOf(game, 4, "bagPanel")) << "artifacts are for evolving";
    showList(1);
    EXPECT_TRUE(cellOf(game, 20, "bagPanel"));
    EXPECT_FALSE(cellOf(game, 21, "bagPanel"));

    // The press lasts long enough to open the tooltip. Letting go afterwards must not count as a
    // tap that puts the piece on.
    game.hold(iconOf(game, 20, "bagPanel"), 1.2f);
    EXPECT_TRUE(game.shows("equip_tip"));
    EXPECT_TRUE(hinted(1317)) << "a long press puts nothing on the tab";
}

TEST_F(Reinforcement, InheritsBetweenAWornAndABagPiece) {
    wear(server, {{kWeaponSlot, {.id = 7, .type = kKnightSword, .level = 3}}});
    fillBag(server, {{20, kWarlordSword, 1, 9}, {21, kRecruitSword, 1, 1}});
    openForge();
    showTab(1);
    pick(7);
    EXPECT_TRUE(hinted(1327));
    EXPECT_FALSE(usable("btn_inherit"));
    showList(1);
    pick(20);
    // The levels are 3 and 9, and the higher one sets the price: 700 * 9 = 6300. Its bonus is
    // 18-36.
    EXPECT_EQ(game.textOf("v_12"), "6300") << "the price of the higher level";
    EXPECT_EQ(game.textOf("v_0"), "+3");
    EXPECT_EQ(game.textOf("v_2"), "+9");
    EXPECT_EQ(game.textOf("v_5"), "+(18-36)");
    EXPECT_TRUE(usable("btn_inherit"));
    // Both places are taken, so a third piece gets a hint and changes nothing.
    pick(21);
    EXPECT_TRUE(hinted(1325));
    game.picture("inherit_two_pieces");

    // One gold short, then exactly enough. Ingots are 0 in both cases, so inheriting must not ask
    // for them.
    setMoney(6299, 0);
    game.tap("btn_inherit");
    EXPECT_TRUE(hinted(1353));
    EXPECT_FALSE(server.sent(3074));
    setMoney(6300, 0);
    game.tap("btn_inherit");
    const auto request = server.next(3074);
    // The two pieces are named in the order in which they were put on.
    EXPECT_EQ(std::pair(request.recog, request.param1), std::pair(7, 20));
    // The button is out of use until the answer, so a second tap sends no second request.
    EXPECT_FALSE(usable("btn_inherit"));
    game.tapAt(game.find<engine::Widget>("btn_inherit")->screenBounds().center());
    EXPECT_FALSE(server.sent(3074));

    // Both records come before the answer, as the pieces are still on the tab at that moment and
    // are cleared from it only later.
    send203({.id = 7, .type = kKnightSword, .level = 0});
    send203({.id = 20, .type = kWarlordSword, .level = 3});
    server.send({.id = 5101});
    EXPECT_EQ(engine::audio::lastEffect(), "android/zhcn/audio/3012.wav");
    // 1.5 s lies just before the moment of clearing and the further 0.2 s just beyond it.
    game.run(1.5f);
    EXPECT_TRUE(cellOf(game, 7, "reinforce_layer/panel_1"));
    game.run(0.2f);
    EXPECT_FALSE(cellOf(game, 7, "reinforce_layer/panel_1")) << "emptied 1.6 s after the answer";
    EXPECT_TRUE(hinted(1327));
    EXPECT_TRUE(hinted(1360));
}

TEST_F(Reinforcement, TakingAPieceOutKeepsTheOtherLevel) {
    wear(server, {{kWeaponSlot, {.id = 7, .type = kKnightSword, .level = 3}}});
    fillBag(server, {{20, kWarlordSword, 1, 9}});
    openForge();
    showTab(1);
    showList(1);
    // Here the bag piece goes on first and the worn one second. Taking the first out leaves the
    // second in place, so putting 20 back completes the pair, and the price is again that of level
    // 9.
    pick(20);
    showList(0);
    pick(7);
    game.tap(iconOf(game, 20, "reinforce_layer/panel_1"));
    EXPECT_TRUE(hinted(1327));
    EXPECT_FALSE(usable("btn_inherit"));
    showList(1);
    pick(20);
    EXPECT_EQ(game.textOf("v_12"), "6300");

    // After a failure the window checks the level that would pass on.
    server.send({.id = 5088, .recog = -1});
    EXPECT_TRUE(usable("btn_inherit"));
}

class Refining : public Reinforcement {
protected:
    // Puts on a belt and a medal together, since the refining tab handles both and a test can then
    // check which one it shows.
    void wearBelt(int type) {
        wear(server,
             {{kBeltSlot, {.id = 30, .type = type}}, {kMedalSlot, {.id = 31, .type = kChampionMedal}}});
    }
    // One message carries both scores, the belt's in recog and the medal's in param2.
    void setScores(int belt, int medal) { server.send({.id = 951, .recog = belt, .param2 = medal}); }
};

TEST_F(Refining, ShowsTheNextGradeAndItsConditions) {
    wearBelt(kChampionBelt);
    setScores(500, 20);
    openForge();
    showTab(2);
    EXPECT_EQ(game.textOf("panel_2/text_0"), "Champion Belt");
    EXPECT_EQ(game.textOf("text_4"), "Champion Belt");
    EXPECT_EQ(game.textOf("text_11"), "Royal Belt");
    EXPECT_EQ(game.textOf("text_7"), "2.00%-6.00%") << "kind 7 is in hundredths of a percent";
    EXPECT_EQ(game.textOf("text_27"), "50");
    EXPECT_EQ(game.textOf("text_29"), "500");
    EXPECT_EQ(game.find<engine::Text>("text_28")->color(), engine::kRed) << "800 needed";
    EXPECT_EQ(game.find<engine::Text>("text_27")->color(), engine::kWhite);
    EXPECT_FALSE(usable("up_btn"));

    // The scores change while the tab is open, and the belt is then tapped to show its grade
    // again. 800 is exactly what is needed, so the button becomes usable.
    setScores(800, 20);
    game.tap(iconOf(game, 30, "panel_2"));
    game.tap(iconOf(game, 30, "panel_2"));
    int cells = 0;
    for (const auto& child : game.find("equip_4")->children())
        cells += dynamic_cast<GoodsItem*>(child.get()) != nullptr;
    EXPECT_EQ(cells, 1) << "each tap replaces the grade's cell";
    EXPECT_TRUE(usable("up_btn"));
    game.picture("refine_belt");

    game.tap("up_btn");
    EXPECT_EQ(server.next(5270).recog, 30);
    // A recog of 0 is a failure: it gives a hint and leaves the button usable for another try.
    server.send({.id = 5208, .recog = 0});
    EXPECT_TRUE(hinted(1395));
    EXPECT_TRUE(usable("up_btn"));
    game.tap("up_btn");
    server.next(5270);
    // The new type has to be known before the success is reported, because the tab then shows the
    // piece by its present type. The royal belt has no next grade, so that side and the button
    // vanish.
    send203({.id = 30, .type = kRoyalBelt});
    server.send({.id = 5208, .recog = 1});
    EXPECT_EQ(game.textOf("text_30"), "Royal Belt");
    EXPECT_TRUE(game.shows("manji_mark"));
    EXPECT_FALSE(game.shows("up_btn"));
    EXPECT_FALSE(game.shows("text_11"));
    game.picture("refine_top");
}

TEST_F(Refining, TheTooltipOpensTheForgeOnItsPiece) {
    wear(server, {{kBeltSlot, {.id = 30, .type = kChampionBelt}},
                  {kMedalSlot, {.id = 31, .type = kChampionMedal}},
                  {kArtifactSlot, {.id = 4, .type = kBear}}});
    // The tooltip belongs to the medal, while the belt sits in the earlier slot, so a window that
    // just took its first piece would show the wrong one.
    ItemInfoMgr::Inst()->CreateEquipInfoLayer(kChampionMedal, ItemViewSource::Worn, 31, true);
    game.tap("duanzao");
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->currentTab(), 2);
    EXPECT_EQ(game.textOf("text_4"), "Champion Medal") << "not the belt of the first slot";
    game.tap("reinforce_layer/button_close");

    ItemInfoMgr::Inst()->CreateEquipInfoLayer(kBear, ItemViewSource::Worn, 4, true);
    game.tap("btn_jinjie");
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->currentTab(), 3);
    EXPECT_EQ(layer()->currentItemList(), ReinforceLayer::kWornItems);
    // The worn bear itself counts as the one piece at hand, and the info panel gives way once a
    // piece is on the tab.
    EXPECT_EQ(game.textOf("item_bg_0/curNum"), "1");
    EXPECT_FALSE(game.shows("panel_3/info"));
}

class LowRefining : public Refining {
protected:
    void SetUp() override {
        // Set before the inherited SetUp, which sends the properties to the game. Set afterwards,
        // the level would not be part of them.
        hero.level = 20;
        Refining::SetUp();
    }
};

TEST_F(LowRefining, OpensOnlyOnceUnlockedAndFromTheTooltip) {
    wearBelt(kChampionBelt);
    openForge();
    showTab(2);
    EXPECT_TRUE(hinted(50611));
    EXPECT_EQ(layer()->currentTab(), 0);
    game.tap("reinforce_layer/button_close");

    // Opening the window directly on the tab works at this level, unlike the tap on its tag above.
    ReinforceMgr::Inst()->CreateReinforceLayer(ReinforceMgr::kRefiningTab);
    ReinforceMgr::Inst()->SelectOneShenLuEquip(31);
    EXPECT_EQ(game.textOf("text_4"), "Champion Medal");
    // The window is still open, so this call gives back the same one on its present tab and does
    // not turn to the tab asked for.
    EXPECT_EQ(ReinforceMgr::Inst()->CreateReinforceLayer(ReinforceMgr::kEvolutionTab)->currentTab(), 2);
}

TEST_F(Reinforcement, EvolvesArtifactsOfOneType) {
    wear(server, {{kArtifactSlot, {.id = 4, .type = kBear}}});
    fillBag(server, {{20, kBear}, {21, kEvolutionStone, 2}, {22, kOwl}, {23, kRecruitSword}, {24, kLynx}});
    openForge();
    showTab(3);
    EXPECT_TRUE(game.shows("scrapPanel"));
    EXPECT_TRUE(cellOf(game, 4, "bagPanel"));
    showList(1);
    EXPECT_TRUE(cellOf(game, 20, "bagPanel"));
    EXPECT_FALSE(cellOf(game, 22, "bagPanel")) << "the owl has no row";
    EXPECT_FALSE(cellOf(game, 23, "bagPanel"));

    // One lynx is at hand and three are needed, which gives the first hint. For the bears there
    // are enough pieces, but only two stones of three, which gives the second.
    pick(24);
    EXPECT_EQ(game.textOf("item_bg_0/totalNum"), "/3");
    game.tap("btn_evolution");
    EXPECT_TRUE(hinted(40300));
    pick(20);
    EXPECT_EQ(game.textOf("item_bg_0/curNum"), "2") << "the worn bear counts too";
    EXPECT_EQ(game.textOf("item_bg_1/curNum"), "2");
    EXPECT_EQ(game.textOf("item_bg_1/totalNum"), "/3");
    EXPECT_EQ(game.find<engine::Text>("item_bg_1/curNum")->color(), engine::kRed);
    game.picture("evolve_bear");
    game.tap("btn_evolution");
    EXPECT_TRUE(hinted(40301));

    // Exactly the scrap and the ingots that the step costs.
    fillBag(server, {{20, kBear}, {21, kEvolutionStone, 3}});
    server.send({.id = 864, .param3 = 0, .body = "0/50"});
    setMoney(hero.gold, 100);
    // The bag has been replaced, so the bear is put on again and counted against the new stock.
    pick(20);
    game.tap("btn_evolution");
    const auto request = server.next(5286);
    EXPECT_EQ(request.param3, 1001);
    // The body ends in the type of the artifact, 3030, and is padded to a fixed 64 bytes.
    EXPECT_EQ(request.body, base::padded("8:3030", 64));

    // The word is compared exactly: a capital letter already makes it a failure, which keeps the
    // piece on the tab.
    server.send({.id = 6128, .body = "Success"});
    EXPECT_EQ(game.textOf("item_bg_0/curNum"), "2") << "a failure keeps the tab";
    server.send({.id = 6128, .body = "success"});
    EXPECT_TRUE(game.shows("panel_3/info"));
}

TEST_F(Reinforcement, AnItemOfTheLargestLevelHasNoNextLevel) {
    wear(server, {{kWeaponSlot, {.id = 7, .type = kKnightSword, .level = 2}}});
    openForge();
    pick(7);
    // The level that the record names beyond its steps.
    std::string record = itemRecord({.id = 7, .type = kKnightSword});
    // Cuts or fills the record to 111 bytes, so that the next four are the word added to the
    // flags. They are the bytes of 2147483647, lowest first; one more level would overflow. The
    // stars stop at twelve.
    record.resize(111, '\0');
    record += std::string("\xff\xff\xff\x7f", 4);
    server.send({.id = 203, .body = record});
    EXPECT_EQ(shownStars(), 12);
    EXPECT_FALSE(usable("btn_reinforce"));
}

TEST_F(Reinforcement, StacksOfBillionsCountUpToTheLargestNumber) {
    // Together the two stacks hold 4294967294, which does not fit a signed 32-bit number. The sum
    // has to stop at the largest value instead of turning negative.
    fillBag(server, {{20, kBear}, {21, kEvolutionStone, INT32_MAX}, {22, kEvolutionStone, INT32_MAX}});
    openForge();
    showTab(3);
    showList(1);
    pick(20);
    EXPECT_EQ(game.textOf("item_bg_1/curNum"), "2147483647");
}

TEST(ReinforceTables, ReadLengthsWithinTheBody) {
    const std::string level3 = bonusRecord(3, 1, {1, 2, 3, 4, 5, 6});
    const std::string cost4 = costRecord(4, 100, 7, 60, 900);
    struct Case {
        const char* what;
        std::string body;
        size_t bonusRows;
        size_t costRows;
    };
    // Both readers get the same bodies. A negative length ends the list, so the good record after
    // it is lost. In the fourth body only 10 of 30 declared bytes are there: they do not reach the
    // kind at byte 14, so there is no bonus row, while the cost reader keeps the cut record.
    const Case cases[] = {
        {"whole", listBody(2, {{18, level3}, {18, level3}}), 2, 2},
        {"longer than a record", listBody(1, {{20, level3 + "xx"}}), 1, 1},
        {"negative length", listBody(2, {{-1, level3}, {18, level3}}), 0, 0},
        {"past the end", listBody(2, {{18, level3}, {30, cost4.substr(0, 10)}}), 1, 2},
        {"count past the records", listBody(5, {{18, level3}}), 1, 1},
        {"negative count", listBody(-2, {{18, level3}}), 0, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(reinforcing::parseBonusRows(test.body).size(), test.bonusRows) << test.what;
        EXPECT_EQ(reinforcing::parseCostRows(test.body).size(), test.costRows) << test.what;
    }
    // Eight bytes hold just the level and the gold. The fields behind them fall back to 0 and the
    // row is still kept.
    const auto cut = reinforcing::parseCostRows(listBody(1, {{36, cost4.substr(0, 8)}}));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(std::tuple(cut[0].level, cut[0].goldCost, cut[0].protectCost, cut[0].inheritCost),
              std::tuple(4, 100, 0, 0))
        << "missing bytes read as 0";
    const auto row = reinforcing::parseBonusRows(listBody(1, {{18, level3}}));
    EXPECT_EQ(row[0].bonus, (std::array<int16_t, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(ReinforceTables, BonusRowsKeepOnlyTheTwoKindsAndEvolutionAnswersAreBounded) {
    const auto rows = reinforcing::parseBonusRows(listBody(4, {{18, bonusRecord(1, 0, {})},
                                                               {18, bonusRecord(2, 2, {})},
                                                               {18, bonusRecord(3, 3, {})},
                                                               {18, bonusRecord(4, 1, {})}}));
    ASSERT_EQ(rows.size(), 2u) << "another kind is dropped and the list goes on";
    EXPECT_EQ(std::tuple(rows[0].level, rows[0].kind, rows[1].level, rows[1].kind), std::tuple(2, 2, 4, 1));

    // The answer ends at a zero byte and must then be the whole word, so "successes" fails. 127
    // bytes are still read as an answer, but 128 or none at all give no answer.
    const std::pair<std::string, std::optional<bool>> answers[] = {
        {"success", true},  {std::string("success\0tail", 12), true}, {"successes", false},
        {"failed", false},  {std::string(127, 'x'), false},           {std::string(128, 'x'), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, expected] : answers) {
        EXPECT_EQ(reinforcing::parseEvolutionAnswer(body), expected) << body.size();
    }
}

TEST_F(Reinforcement, AnswersOutsideTheirBoundsChangeNothing) {
    openForge();
    auto* manager = ReinforceMgr::Inst();
    // Calls the manager directly to see its return value: 1 for a message it has handled, -2 for a
    // body it refuses.
    const auto deliver = [&](int id, std::string body, int recog = 0) {
        return manager->handleMessage(netMessage({.Recog = recog, .MsgId = id}, body));
    };
    EXPECT_EQ(manager->GetCostData(4)->goldCost, 4000);
    EXPECT_EQ(deliver(5108, listBody(1, {{36, costRecord(4, 1, 1, 1, 1)}})), 1);
    EXPECT_EQ(manager->GetCostData(4)->goldCost, 4000) << "the first costs stand";
    // The old bonuses are cleared before the body is checked, so a refused table leaves none
    // behind.
    EXPECT_EQ(deliver(909, std::string(4096, '\0')), -2);
    EXPECT_FALSE(manager->GetOneUpDataByLevel(5, 2)) << "emptied even so";
    // Two rows share level 5 and kind 1, and the first, with a bonus of 1, wins over the 9. The
    // row of kind 3 is skipped without spoiling the rest.
    EXPECT_EQ(deliver(909, listBody(3, {{18, bonusRecord(5, 1, {1, 1, 0, 0, 0, 0})},
                                        {18, bonusRecord(5, 1, {9, 9, 0, 0, 0, 0})},
                                        {18, bonusRecord(6, 3, {})}})),
              1);
    EXPECT_EQ(manager->GetOneUpDataByLevel(5, 1)->bonus[0], 1) << "the first of a level stays";
    EXPECT_FALSE(manager->GetOneUpDataByLevel(5, 0));
    EXPECT_FALSE(manager->GetOneUpDataByLevel(6, 3));
    EXPECT_EQ(deliver(6128, std::string(128, 'x')), -2);
    EXPECT_EQ(deliver(6128, ""), -2);

    // Codes at the ends of the range show the text that no id has, and nothing overflows.
    game.allowProblem(base::Problem::MissingString);
    // INT_MIN has no positive counterpart, so a plain change of sign would overflow here.
    EXPECT_EQ(deliver(5088, "", INT_MIN), 1);
    EXPECT_EQ(deliver(5208, "", INT_MIN), 1);
    EXPECT_EQ(deliver(5208, "", INT_MAX), 1);
}

}  // namespace
