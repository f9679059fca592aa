/*
 * Opens the guide book from the main screen or straight through GameLeaderMgr, and checks which
 * rows it lists and where their buttons lead. The last two tests cover the smaller level guide,
 * which the server opens with message 942. Tests that need known rows write their own tables
 * before the first window opens, so that the rows come from those tables.
 */
#include "common/windows/ui_node.h"
#include "engine/ui/widgets.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/guide/jump_mgr.h"
#include "support/world_test.h"

namespace {

using Names = std::vector<std::string>;

class GuideBook : public WorldTest {
protected:
    void open() {
        game.run(1);
        game.tap("public_panel/panel_2/btn");
    }

    // Returns all children in display order, so a comparison also covers the headings and the
    // unfolded panel between the rows.
    Names listed() const {
        Names names;
        for (const auto& item : game.find("show_list")->children()) names.push_back(item->name());
        return names;
    }
};

TEST_F(GuideBook, SampleBookLeadsToWindows) {
    open();
    game.tap("entry_2/back_0");
    game.picture("guide_book_all");
    game.tap("item_1");
    game.picture("guide_book_tab");
    game.tap("entry_1/btn_go");
    EXPECT_FALSE(game.shows("game_leader"));
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::QuestLog);

    GameLeaderMgr::Inst()->CreateGameLeaderLayer(4);
    game.tap("entry_4/btn_go");
    EXPECT_TRUE(game.shows("role_layer/updrage"));

    // The rewards that have a window of their own lead to it.
    GameLeaderMgr::Inst()->CreateGameLeaderLayer(6);
    EXPECT_TRUE(game.shows("entry_15/btn_go"));
    game.tap("entry_14/btn_go");
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::Welfare);

    // A jump may end in a request to the server instead of a window.
    JumpMgr::inst()->JumpLayerById(1017);
    EXPECT_EQ(server.next(5186).recog, 10086);
}

TEST_F(GuideBook, RowsUnfoldOneAtATimeAndFollowTheLevel) {
    game.writeFile("android/zhcn/data_config/leader_sub_item.txt",
                   "1;Near;30;all-the-time;First text;0\n2;Far;51;At dusk;Second text;1030\n");
    game.writeFile("android/zhcn/data_config/leader_classify.txt",
                   "9;All;1;1*4;2*4\n10;Again;1;1*0\n1;Tab;0;2*3;1;2*3;7*1\n");
    open();
    EXPECT_EQ(listed(), (Names{"head_line", "entry_1", "entry_2", "head_line"}));
    EXPECT_FALSE(game.shows("star_progress"));
    EXPECT_FALSE(game.shows("entry_1/btn_go"));

    game.tap("entry_1/back_0");
    // Unfolding the second row folds the first, and the text panel moves in right behind its row.
    game.tap("entry_2/back_0");
    EXPECT_EQ(listed(), (Names{"head_line", "entry_1", "entry_2", "info_panel", "head_line"}));
    EXPECT_EQ(game.textOf("info_txt"), "Second text");
    EXPECT_FALSE(game.shows("entry_1/back_1"));

    game.tap("item_1");
    GameLeaderMgr::Inst()->CreateGameLeaderLayer(5);
    // The order is that of the table, not of the ids. From 2, 1, 2, 7 the repeated 2 is dropped,
    // while 7 is listed although the other table has no line for it.
    EXPECT_EQ(listed(), (Names{"entry_2", "entry_1", "entry_7"}));
    // The table gives this row 3 in 2*3, and 3 of 5 stars make 60 percent.
    EXPECT_EQ(game.find<engine::Bar>("entry_2/star_progress")->percent(), 60);
    // Below level 51 the row names the level it needs in place of the time, and its button only
    // explains. Reaching the level changes the open row without reopening the book.
    EXPECT_EQ(game.textOf("entry_2/name_pos"), "Far [51+]");
    game.tap("entry_2/btn_go");
    EXPECT_TRUE(game.showsString(20901));
    setLevel(51);
    EXPECT_EQ(game.textOf("entry_2/name_pos"), "Far At dusk");

    game.tap("item_2");
    EXPECT_EQ(listed(), Names{});
    game.tap("game_leader/btn_close");
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);
}

TEST_F(GuideBook, ServerOpensTheLevelGuideOnce) {
    server.send({.id = 942, .recog = 1111, .body = "x"});
    // The repeated message must not stack a second guide, or the single tap on close below would
    // leave one showing.
    server.send({.id = 942, .recog = 1111, .body = "x"});
    game.picture("level_guide");
    EXPECT_TRUE(game.showsText("Missions", "level_leader"));
    game.tap("level_leader/btn_close");
    EXPECT_FALSE(game.shows("level_leader"));
}

TEST_F(GuideBook, LevelGuideListsTheWaysOfTheFirstExperienceRow) {
    // The number before the ids says how many of them count: 3 takes 2001, 1014 and 1036 and
    // leaves out 1030. The second line that starts with 18 is not used.
    game.writeFile(
        "android/zhcn/data_config/money_layer_config.txt",
        "2;Other;-;0;0;1;1;1034\n18;First;-;0;0;0;3;2001;1014;1036;1030\n18;Second;-;0;0;0;1;1030\n");
    server.send({.id = 942, .recog = 1111, .body = "x"});
    EXPECT_EQ(game.texts("level_leader/list"), (Names{"Trade with other players", "Store", "Selling gear"}));
    game.tapText("Selling gear", "level_leader");
    EXPECT_TRUE(game.showsText("Sell Equipment"));
}

}  // namespace
