/*
 * Opens the action menu for a menu type, a target id, a name and a touch point, then checks which
 * buttons it offers, where it stands and what a choice leads to. A choice is made by tapping the
 * button's label, and it ends in a refusal text, a question to confirm or a request to the server.
 * Target ids match items by id, so those tests fill the bag or the worn slots before they open a
 * menu.
 */
#include "social/menu/func_btn_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;
using testing::ElementsAre;

namespace {

class ActionMenu : public WorldTest {
protected:
    void open(int menuType, int targetId = -1, const char* name = "Brenna", engine::Vec2 at = {500, 500}) {
        FuncBtnMgr::Inst()->SetFuncLayerType(targetId, name, menuType, at);
        game.step();
    }
    // Labels are found by string id, which lies 1598 above the button's tag: button 11 is tapped
    // through string 1609.
    void choose(int buttonId) { game.tapString(1598 + buttonId, "action_menu"); }
    // Tags come in child order, so ElementsAre checks the order of the buttons as well as their
    // presence.
    std::vector<int> buttons() {
        std::vector<int> ids;
        for (const auto& button : game.find("action_menu")->children()) ids.push_back(button->tag());
        return ids;
    }
};

TEST_F(ActionMenu, LeavesOutWhatThePlayerMayNotDo) {
    open(24);
    EXPECT_THAT(buttons(), ElementsAre(2, 7, 3, 5, 31, 29));
    settle();
    game.picture("action_menu");
    open(15);
    EXPECT_THAT(buttons(), ElementsAre(2, 3, 7));
    // An unknown type has to leave the open menu alone, so the buttons of type 15 are expected
    // once more.
    for (const int unknown : {-1, 31}) open(unknown);
    EXPECT_THAT(buttons(), ElementsAre(2, 3, 7));
}

TEST_F(ActionMenu, OpensFromTheTouchTowardsWhereThereIsRoom) {
    // A wide window hides the bottom of the design area.
    game.resize(1400, 640);
    open(29, -1, "Brenna", {500, 500});
    // Here the menu hangs down from the touch: its lower edge lies at 500 - 132 = 368 and its left
    // edge stays at 500.
    EXPECT_EQ(game.find("action_menu")->screenBounds().origin, engine::Vec2(500, 500 - 3 * 44));
    open(29, -1, "Brenna", {1100, 100});
    // Near the right and lower edges it opens left and upwards, so its origin is (870, 100).
    EXPECT_EQ(game.find("action_menu")->screenBounds().origin, engine::Vec2(1100 - 230, 100));
}

TEST_F(ActionMenu, ATapBesideItClosesItAndStillCounts) {
    open(29, -1, "Brenna", {100, 600});
    tapCell({30, 33});
    EXPECT_FALSE(game.shows("action_menu"));
    EXPECT_FALSE(confirmSteps().empty());
}

TEST_F(ActionMenu, AsksOrRefusesBeforeItActs) {
    struct Case {
        int menu, targetId, button, text;
    };
    // A hurt hero without potions is reminded so often that other hints have to queue.
    setHp(hero.maxHp, hero.maxMp);
    fillBag(server, {{.id = 1, .type = 41}, {.id = 2, .type = 2000, .bound = true}, {.id = 3, .type = 3040}});
    const Case refusals[] = {{9, 1, 11, 50801}, {9, 1, 16, 50800}, {8, 2, 15, 20114}, {8, 3, 15, 20115},
                             {16, 1, 20, 2612}, {16, 5, 21, 2612}, {24, 7, 31, 30520}};
    for (const auto [menu, targetId, button, text] : refusals) {
        open(menu, targetId);
        choose(button);
        EXPECT_TRUE(game.showsString(text)) << button;
        EXPECT_FALSE(game.shows("action_menu"));
        // Two cases in a row expect text 2612. Unless the first has gone, the second would pass on
        // the old one.
        game.runUntil([&] { return !game.showsString(text); }, 30);
    }

    const Case questions[] = {
        {4, -1, 26, 921}, {16, 2, 20, 2598}, {16, 4, 22, 50152}, {13, 0, 17, 2615}, {13, 0, 18, 2614}};
    for (const auto [menu, targetId, button, text] : questions) {
        open(menu, targetId);
        choose(button);
        EXPECT_TRUE(game.showsString(text)) << button;
        game.tap("btn_confirm");
    }
    // This text follows from confirming the last question, the one of button 18.
    EXPECT_TRUE(game.showsString(50031)) << "war takes funds";
}

TEST_F(ActionMenu, ActsOnTheRememberedItem) {
    fillBag(server, {{.id = 1, .type = 10, .count = 5},
                     {.id = 2, .type = 60},
                     {.id = 3, .type = 60, .count = 2},
                     {.id = 4, .type = 2000}});
    wear(server, {{3, {.id = 5, .type = 2003}}});
    const std::tuple<int, int, int, int> cases[] = {
        {9, 1, 11, 1006}, {9, 2, 11, 1006}, {8, 4, 9, 1003}, {11, 5, 10, 1004}};
    for (const auto& [menu, itemId, button, requestId] : cases) {
        open(menu, itemId);
        choose(button);
        EXPECT_EQ(server.next(requestId).recog, itemId);
    }

    // Item 1 is a stack of five and is still requested directly above, so the count alone does not
    // decide this; item 3 differs in type.
    open(9, 3);
    choose(11);
    EXPECT_FALSE(server.sent(1006)) << "a stack is used through the batch window";
}

}  // namespace
