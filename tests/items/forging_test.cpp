// The forging window: the rules of the forging table, and the lists that the server reports.
#include "base/bytes.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/forging/forging_layer.h"
#include "items/forging/forging_mgr.h"
#include "support/world_test.h"

namespace {

// A level row: the level, string 3 and string 34.
std::string levelRow(int level) {
    return fmt::format("{}{}{}", level, tr(3), tr(34));
}

// Each test starts with the window open on its first tab. The step after creation runs the game
// once before the test looks for nodes.
class Forging : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ForgingMgr::Inst()->CreateForgingLayer();
        game.step();
    }
    // Kinds 1502, 1503 and 1504 answer the tabs for runes, shields and beads. param2 holds a level
    // for the first two, but progress and maximum packed together for beads, whose level comes in
    // param4. The whole list is one record, split at the bars.
    void reply(int kind, int param2, int param4, std::string_view text) {
        server.send(
            {.id = 834, .param1 = kind, .param2 = param2, .param4 = param4, .records = {std::string(text)}});
    }
    // Looks at direct children only and returns the first picture, or null. The tests dereference
    // the result at once, so the holder must already have its icon.
    engine::Image* iconIn(std::string_view holder) const {
        for (const auto& child : game.find(holder)->children())
            if (auto* image = dynamic_cast<engine::Image*>(child.get())) return image;
        return nullptr;
    }
    // The number is padded with zeros to five digits, so icon 98 is the picture 00098.pvr.ccz.
    static std::string iconOf(int icon) {
        return fmt::format("android/zhcn/ui/ui/public_ui/item/{:05}.pvr.ccz", icon);
    }
};

TEST_F(Forging, ARuleShowsItsProductAndMaterialsAndIsForged) {
    EXPECT_TRUE(game.shows("forging_layer/panel_0"));
    EXPECT_FALSE(server.sent(1098)) << "the equipment tab asks nothing";
    game.tap("button_compos");
    EXPECT_FALSE(server.sent(5151)) << "no rule chosen";

    game.tapText("Warrior Equipment");
    EXPECT_TRUE(game.showsText(levelRow(35)));
    game.tapText(levelRow(20));
    game.tapText("Knight Sword");
    EXPECT_EQ(iconIn("item_icon_0")->imagePath(), iconOf(98));
    // The rule needs three pieces of one material, and they are spread over cells 1 to 3, so each
    // cell shows 3 / 3 = 1.
    for (int cell = 1; cell <= 3; ++cell) {
        EXPECT_EQ(iconIn(fmt::format("item_icon_{}", cell))->imagePath(), iconOf(97)) << cell;
        EXPECT_EQ(game.textOf(fmt::format("item_icon_{}", cell)), "x1") << "a third of three";
    }
    game.picture("forging");
    game.tap("button_compos");
    const auto request = server.next(5151);
    // The request names the rule by its level, 20, and by the product's name in the body.
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.body), std::tuple(20, 0, "Knight Sword"));

    // The first tap folds the job up and the second unfolds it. The level rows return, but level
    // 20 is folded again. The last check searches the list alone, so the product's name elsewhere
    // in the window does not count.
    game.tapText("Warrior Equipment");
    EXPECT_FALSE(game.showsText(levelRow(20)));
    game.tapText("Warrior Equipment");
    EXPECT_TRUE(game.showsText(levelRow(20)));
    EXPECT_FALSE(game.showsText("Knight Sword", "list_view")) << "closing the job forgot its level";
}

TEST_F(Forging, RunesAndShieldsShowTheListAndWhatLiesInIt) {
    game.tap("tag_1_0");
    EXPECT_EQ(server.next(1098).recog, 1502);
    // With param2 at 2, the next level is 4, the number beside Rune of Storms, because the unknown
    // second entry still takes up a position. The later reply has three entries and a param2 of 3,
    // so nothing follows.
    reply(1502, 2, 240, "Rune of Embers,1|No Such Rune,2|Rune of Tides,3|Rune of Storms,4");
    EXPECT_TRUE(game.showsText("Rune of Embers", "panel_1"));
    EXPECT_FALSE(game.showsText("No Such Rune", "panel_1")) << "unknown names have no row";
    EXPECT_TRUE(game.showsText("Next level: 4", "panel_1")) << "positions count the unknown name";
    EXPECT_TRUE(game.showsText("Rune power: 240", "panel_1"));
    game.tap("panel_1/btn_upgrate");
    EXPECT_TRUE(server.sent(1103));

    reply(1502, 3, 240, "Rune of Embers,1|Rune of Tides,3|Rune of Storms,4");
    EXPECT_FALSE(game.showsText("Next level", "panel_1")) << "nothing beyond the list";

    game.tap("tag_2_0");
    EXPECT_EQ(server.next(1098).recog, 1503);
    reply(1503, 0, 0, "Oak Buckler=Whetstone:2,Refining Ember:1|Tower Shield=Whetstone:4,Nothing:9");
    EXPECT_EQ(iconIn("need_bg_0")->imagePath(), "android/zhcn/ui/ui/public_ui/p_alpha.pvr.ccz")
        << "level 0 shows no materials";
    // Levels count from 1: level 2 reads the second entry, Tower Shield, whose first material is
    // needed four times.
    reply(1503, 2, 0, "Oak Buckler=Whetstone:2,Refining Ember:1|Tower Shield=Whetstone:4,Nothing:9");
    EXPECT_EQ(game.textOf("need_bg_0"), "x4");
    EXPECT_EQ(game.textOf("need_bg_1"), "") << "an unknown material stops the cells";
    game.tap("panel_2/btn_upgrate");
    EXPECT_TRUE(server.sent(1104));
}

TEST_F(Forging, BeadsShowTheirProgressAndTheNextStep) {
    game.tap("tag_3_0");
    EXPECT_EQ(server.next(1098).recog, 1504);
    EXPECT_TRUE(game.shows("desc_panel_0"));
    // Like every label of these tabs, the descriptions are outlined.
    const auto outlined = [this](const char* description) {
        const auto* text = game.find<engine::Text>(description);
        return text && text->outlineWidth() > 0;
    };
    EXPECT_TRUE(outlined("desc_panel_0/desc_text"));
    const std::string beads = "Bead of Jade|Bead of Amber|Bead of Ruby|Bead of Pearl|Bead of Onyx";
    // The high 16 bits are the progress and the low 16 bits the maximum: 4 of 10 fills the bar to
    // 40 percent. The last number is the level, 3.
    reply(1504, 4 << 16 | 10, 3, beads);
    EXPECT_TRUE(game.shows("desc_panel_1"));
    EXPECT_TRUE(outlined("desc_panel_1/desc_text"));
    EXPECT_FLOAT_EQ(game.find<engine::Bar>("exp_bar")->percent(), 40);
    // This pointer is used again after the next reply, so a reply has to update the button in
    // place and not build a new one.
    const auto* step = game.find<engine::Button>("panel_3/btn_step");
    ASSERT_TRUE(step);
    EXPECT_EQ(std::tuple(step->opacity(), step->isTouchable()), std::tuple(180, false)) << "not full yet";
    const auto [level, progress, maximum] = ForgingMgr::Inst()->GetBeadLevel();
    EXPECT_EQ(std::tuple(level, progress, maximum), std::tuple(3, 4, 10));
    game.picture("forging_beads");

    game.tapString(1432, "panel_3");
    EXPECT_EQ(server.next(1105).recog, 3);
    // At 10 of 10 the step button becomes opaque and touchable. Its tap sends 1105 with recog 4,
    // where the other button sent 3.
    reply(1504, 10 << 16 | 10, 3, beads);
    EXPECT_EQ(std::tuple(step->opacity(), step->isTouchable()), std::tuple(255, true));
    game.tap("panel_3/btn_step");
    EXPECT_EQ(server.next(1105).recog, 4);
    reply(1504, 0, 3, beads);
    EXPECT_FLOAT_EQ(game.find<engine::Bar>("exp_bar")->percent(), 0) << "a maximum of 0";
    // Level 9 lies beyond the five names in the list.
    reply(1504, 0, 9, beads);
    EXPECT_FALSE(game.shows("panel_3/btn_step")) << "no step beyond the last bead";
}

TEST_F(Forging, RepliesWhileClosedAreKeptAndOthersChangeNothing) {
    ForgingMgr::Inst()->CloseForgingLayer();
    reply(1504, 5 << 16 | 16, 2, "Bead of Jade|Bead of Amber");
    // 1505 is none of the three kinds, so the beads stored just before must stay and the runes
    // must stay empty.
    reply(1505, 9, 9, "x|y");
    EXPECT_EQ(ForgingMgr::Inst()->GetBeadData().size(), 2u);
    EXPECT_EQ(ForgingMgr::Inst()->GetBeadLevel().progress, 5);
    EXPECT_EQ(ForgingMgr::Inst()->GetBeadLevel().maximum, 16);
    EXPECT_TRUE(ForgingMgr::Inst()->GetRuneData().empty());

    // The manager still holds the beads from the earlier reply, yet the new window does not draw
    // them.
    ForgingMgr::Inst()->CreateForgingLayer();
    game.step();
    game.tap("tag_3_0");
    EXPECT_TRUE(game.shows("desc_panel_0")) << "a new window waits for a reply of its own";
    EXPECT_FALSE(game.shows("desc_panel_1"));
}

}  // namespace
