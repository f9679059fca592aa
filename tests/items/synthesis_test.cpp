// Synthesis at the Alchemist: which pieces are offered, the preview, and the answer to a request.
#include "base/bytes.h"
#include "common/tables/item_data_mgr.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "items/synthesis/synthesis_layer.h"
#include "items/synthesis/synthesis_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

// Plays visits to the Alchemist against a scripted server and checks both what the synthesis
// window shows and what it sends. The fixture sets up a small table and a bag before the window
// opens; the tests then tap or hold cells, press the button and supply the server's answer
// themselves. The chosen piece ties the steps together: the preview, the ingot check and the
// request follow from it. The last test needs no world and asks a table rule directly.
constexpr int kAlchemistId = 901;
constexpr int kStormStaff = 2310, kWarlordCuirass = 2302, kWarlordSword = 2300, kAstralHood = 2413;
constexpr int kWornSoulstone = 2033, kPotion = 10;

// A later line of a source replaces the earlier, and a short line counts for nothing.
constexpr std::string_view kTable =
    "2310,9,9,9,9,9,9,999\n"
    "2310,2300,2302,2310,2312,2320,2322,120\n"
    "2302,2301,2302,2311,2312,2321,2322,80\n"
    "2300,2300,2300,2310,2310,2320,2320,50\n"
    "2413,2403,2403,2413,2413,2423,2423,300\n"
    "2033,2033\n";

// The bag holds one item per case: a wizard's staff (1), a woman's cuirass (2), the hero's own
// sword (3), a bound hood of level 3 (4), a piece whose table line is short (5) and a potion
// without a line (6). The tests name them by these ids, not by type.
class Synthesis : public WorldTest {
protected:
    void SetUp() override {
        // Written ahead of the base SetUp, so the table is there for whatever the world loads as
        // it starts.
        game.writeFile("android/zhcn/data_config/synthesis.txt", kTable);
        WorldTest::SetUp();
        fillBag(server, {{.id = 1, .type = kStormStaff},
                         {.id = 2, .type = kWarlordCuirass},
                         {.id = 3, .type = kWarlordSword},
                         {.id = 4, .type = kAstralHood, .level = 3, .bound = true},
                         {.id = 5, .type = kWornSoulstone},
                         {.id = 6, .type = kPotion, .count = 9}});
    }
    void visitAlchemist() {
        addNpc({.id = kAlchemistId, .cell = {29, 33}, .name = "Alchemist"});
        settle();
        tapActor(kAlchemistId);
        confirmSteps();
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game.runUntil([this] { return game.shows("synthesis_layer_ui"); }));
    }
    engine::Node* icon(int itemId) const {
        for (engine::Node* node : game.findAll("item_view")) {
            if (auto* found = findIcon(*node, itemId)) return found;
        }
        return nullptr;
    }
    // Searches depth first. A cell matches by its tag, which holds the item id, and only while it
    // is shown, so a hidden cell counts as not offered.
    static engine::Node* findIcon(engine::Node& node, int itemId) {
        for (const auto& child : node.children()) {
            if (auto* cell = dynamic_cast<GoodsItem*>(child.get());
                cell && cell->tag() == itemId && cell->isShown())
                return cell->getGoodsIcon();
            if (auto* found = findIcon(*child, itemId)) return found;
        }
        return nullptr;
    }
    // Labels 0, 3 and 6 hold the chosen piece's values, 1, 4 and 7 their names, and 2, 5 and 8 the
    // result's values. 11 and 12 name the piece and its result; 9 is the price.
    std::vector<std::string> labels(std::initializer_list<int> numbers) const {
        std::vector<std::string> texts;
        for (const int number : numbers)
            texts.push_back(game.textOf(fmt::format("synthesis_layer_ui/v_{}", number)));
        return texts;
    }
    SynthesisLayer* window() const { return SynthesisMgr::Inst()->layer(); }
};

TEST_F(Synthesis, OffersPiecesOfOtherJobsOrTheOtherSexOnly) {
    visitAlchemist();
    EXPECT_FALSE(server.sent(1011) || server.sent(1010)) << "the Alchemist is asked nothing";
    EXPECT_TRUE(icon(1)) << "a wizard's staff";
    EXPECT_TRUE(icon(2)) << "a warrior's, but a woman's";
    EXPECT_TRUE(icon(4));
    EXPECT_FALSE(icon(3)) << "the hero's own";
    EXPECT_FALSE(icon(5)) << "for any job and sex, and its line is short";
    EXPECT_FALSE(icon(6));
    EXPECT_TRUE(game.showsString(51302));
    EXPECT_EQ(game.textOf("lb_yb"), "1000");
}

TEST_F(Synthesis, ATapPreviewsAndAHoldOnlyShowsThePiece) {
    // The reinforcement bonus of level 3 of kind 2: attack, defence and magic defence, low and high.
    base::ByteWriter bonus;
    bonus.u8(3).u8(0);
    // Pairs of low and high. Attack gains 1 and 31, so the hood's 1-42 below is 0-11 plus the
    // bonus. The helm's magic defence of 8-44 is 5-11 plus 3 and 33: the result is previewed at
    // the level of the piece given up.
    for (const int value : {1, 31, 2, 32, 3, 33}) bonus.u16(uint16_t(value));
    bonus.u16(2).u16(0);
    server.send({.id = 909, .records = {bonus.str()}});
    visitAlchemist();
    game.tap(icon(1));
    EXPECT_EQ(labels({11, 12, 9}), (std::vector<std::string>{"Storm Staff", "Warlord Sword", "120"}))
        << "the later line of the staff, for a warrior";
    game.tap(icon(4));
    EXPECT_FALSE(game.showsString(51302));
    EXPECT_EQ(labels({11, 12, 9}), (std::vector<std::string>{"Astral Hood", "Dragon Helm", "300"}));
    EXPECT_EQ(labels({0, 3, 6}), (std::vector<std::string>{"1-42", "13-54", "14-55"}))
        << "a wizard's attack, defence and magic defence with the bonus of the hood's level";
    EXPECT_EQ(labels({1, 4, 7}), (std::vector<std::string>{"Attack: ", "Defence: ", "Magic Def: "}));
    EXPECT_EQ(labels({2, 5, 8}), (std::vector<std::string>{"1-42", "13-54", "8-44"})) << "a warrior's helm";
    game.picture("synthesis");

    game.hold(icon(2), 1.1f);
    EXPECT_TRUE(game.showsText("Warlord Cuirass", "equip_tip"));
    EXPECT_EQ(window()->chosen(), 4) << "a hold changes no choice";
    EXPECT_EQ(labels({11}), (std::vector<std::string>{"Astral Hood"}));
}

TEST_F(Synthesis, ComposeSendsThePreviewedPieceAndASuccessReloads) {
    visitAlchemist();
    game.tap("btn_synthesis");
    EXPECT_TRUE(game.showsString(51306));
    EXPECT_FALSE(server.sent(9011));

    game.tap(icon(4));
    // The hold comes after the choice, to show that the request still carries 4 and not the piece
    // last looked at.
    game.hold(icon(1), 1.1f);
    game.tapAt({20, 620});
    game.tap("btn_synthesis");
    EXPECT_EQ(server.next(9011).recog, 4);
    EXPECT_TRUE(game.isBusy());
    server.send({.id = 6126, .recog = 0});
    EXPECT_TRUE(game.showsString(51304));
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(icon(4)) << "a failure leaves the window";

    game.tap("btn_synthesis");
    server.next(9011);
    // On success item 4 leaves the bag and the new piece arrives before the answer. The window
    // does not follow the bag at once: it keeps the old preview while the effect plays and has
    // reloaded by the end of the 1.7 seconds below.
    server.send({.id = 202, .param1 = 4});
    giveItem(server, {.id = 7, .type = 2403, .level = 3, .bound = true});
    server.send({.id = 6126, .recog = 1});
    EXPECT_TRUE(game.runUntil([this] { return game.showsString(51303); }, 1));
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.find("Image_12/onceAnim")) << "the effect plays";
    EXPECT_EQ(labels({11}), (std::vector<std::string>{"Astral Hood"})) << "until the reload";
    game.run(1.7f);
    EXPECT_TRUE(game.showsString(51302));
    EXPECT_FALSE(icon(4));
    EXPECT_TRUE(icon(1));
}

TEST_F(Synthesis, TooFewIngotsAtTheChoiceSendNothing) {
    setMoney(100'000, 50);
    visitAlchemist();
    game.tap(icon(2));
    // The cuirass costs 80. It was chosen with 50 ingots in hand, so the button still refuses
    // although 5000 would now cover it.
    setMoney(100'000, 5000);
    game.tap("btn_synthesis");
    EXPECT_TRUE(game.showsString(51305)) << "the ingots as they were when it was chosen";
    EXPECT_FALSE(server.sent(9011));
}

TEST(SynthesisTable, TheResultDependsOnJobAndSex) {
    const SynthesisMgr::SynthesisItem rule{
        .sourceTypeId = 1, .results = {11, 12, 13, 14, 15, 16}, .price = 5};
    // The index is job * 2 + sex: 1 * 2 + 1 = 3, the fourth result, 14. Job 2 with sex 0 gives 4,
    // so 15; job 3 would give 6, past the six results, and yields 0 instead.
    EXPECT_EQ(rule.resultFor(1, 1), 14) << "column 4";
    EXPECT_EQ(rule.resultFor(2, 0), 15);
    EXPECT_EQ(rule.resultFor(3, 0), 0) << "a job outside the table";
}

}  // namespace
