/*
 * Taps the buttons of the main screen and checks what follows: a sliding bar, an opened window, a
 * message to the fake server or a text on the screen. State is set through the hud or by server
 * messages before the tap, and game time runs afterwards, since bars, pages and panels take time
 * to move. One table covers the buttons that simply open a window; those whose answer depends on
 * level, time or an event have scenarios of their own.
 */
#include "common/kit/widget_kit.h"
#include "hud/main/main_public_panel_mgr.h"
#include "main_screen_test.h"
#include "platform/crash_log.h"
#include "social/chat/chat_mgr.h"
#include "world/auto/robot_operate.h"

using namespace engine;
using testing::ElementsAre;

TEST_F(MainScreen, ToolBarSlidesInAndOut) {
    hud().SetBtnHintState(1, true);
    // Locked twice but unlocked only once further down, so a second lock mark would stay behind
    // and fail the check. The second argument is the button's number; the third is 0 for locked
    // and 1 for open.
    hud().SetFuncBtnState(2, 4, 0);
    hud().SetFuncBtnState(2, 4, 0);
    openToolBar();
    EXPECT_FLOAT_EQ(hud().find("main_ui_2")->screenBounds().top(), 94);
    EXPECT_FALSE(game.shows("skill_button_4"));
    EXPECT_FALSE(game.shows("message_ui_bg"));
    EXPECT_TRUE(hasRedDot(*game.find("tools_btn_1")));
    EXPECT_FALSE(game.find("tools_btn_4")->isTouchable());
    game.picture("main_tool_bar");

    hud().SetBtnHintState(1, false);
    hud().SetFuncBtnState(2, 4, 1);
    EXPECT_FALSE(hasRedDot(*game.find("tools_btn_1")));
    EXPECT_FALSE(game.shows("tools_btn_4/lockMark"));

    // The same touch closes and opens the bar. It is then opened once more to show that a tap on
    // the ground closes it too, taking its top from 94 down to -6.
    openToolBar();
    EXPECT_FALSE(hud().menuVisible());
    openToolBar();
    tapCell(kStart);
    game.run(0.5f);
    EXPECT_FLOAT_EQ(hud().find("main_ui_2")->screenBounds().top(), -6);
    EXPECT_EQ(game.find("main_ui_3")->opacity(), 255);
}

struct ButtonCase {
    const char* button;
    const char* noted;   // in the crash log
    const char* window;  // a widget of the window that opens
};

class MainScreenButton : public MainScreen, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MainScreenButton, OpensItsWindow) {
    const std::string_view button = GetParam().button;
    // The tool bar's buttons can be reached only once it has slid in.
    if (button.starts_with("tools")) openToolBar();
    game.tap(button);
    game.run(0.5f);
    EXPECT_TRUE(game.shows(GetParam().window));
    EXPECT_FALSE(hud().menuVisible());
    if (GetParam().noted) {
        EXPECT_EQ(platform::crashValue("lastFunUI"), GetParam().noted);
    }
}

constexpr ButtonCase kButtons[]{
    {"tools_btn_0", "Role", "role_layer"},
    {"tools_btn_1", "Bag", "bag_layer_layout"},
    {"tools_btn_2", "Skills", "Panel"},
    {"tools_btn_6", "Rank", "rank_layer_layout"},
    {"tools_btn_3", "Reinforce", "reinforce_layer"},
    {"tools_btn_7", "Setting", "assistant_setting_layer"},
    {"func_btn_1", "Treasure", "treasure_layer"},
    {"func_btn_2", "Vip", "vip_layer"},
    {"func_btn_3", "Store", "store_layer"},
    {"func_btn_5", "Boss", "field_boss_layer"},
    {"func_btn_6", "Activity", "activity_layer_ui"},
    {"func_btn_7", "transfer", "transfer"},
    {"small_map_touch", nullptr, "small_map_layer"},
    {"btn_0", nullptr, "friend_main_layer"},
    {"button_state", nullptr, "pk_mode_set_layer"},
    {"store_button", nullptr, "gift_box_layer"},
};

// The button's name becomes the name of the test, so it must occur only once in the table and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MainScreenButton, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainScreen, MenuAsksForBubblePointTimeAndTheSiege) {
    // At this level the tap on button 9 reaches the server; BubblePointTimeSwapsTheAutoFightButton
    // sets no level and gets a text instead.
    setLevel(55);
    server.send({.id = 6096, .recog = 0});
    game.tap("func_btn_9");
    EXPECT_EQ(server.next(5273).recog, 1);
    hud().BubblePointBegin();
    // The state does not change at once after BubblePointBegin, so button 10 can be tapped only
    // after this wait.
    game.run(1.1f);
    game.tap("func_btn_10");
    EXPECT_EQ(server.next(5273).recog, 2);
    EXPECT_FALSE(hud().GetBubblePointState());

    game.tap("change_btn");
    game.run(1.4f);
    game.tap("func_btn_18");
    EXPECT_TRUE(server.sent(9010));
}

TEST_F(MainScreen, BrawlForbidsTeleportAndAChangeOfAttackMode) {
    server.send({.id = 942, .recog = 1, .param1 = 3, .param2 = 2, .param3 = 600, .body = "x"});
    game.tap("func_btn_7");
    EXPECT_TRUE(game.showsString(4655));
    game.tap("button_state");
    EXPECT_TRUE(game.runUntil([this] { return game.showsString(51050); }));
    EXPECT_FALSE(game.shows("pk_mode_set_layer"));
}

TEST_F(MainScreen, MenuSwitchesOnceForTwoQuickTaps) {
    // The second tap falls into the movement started by the first and must not count. If it did,
    // the first page would be back and func_btn_4 would not stand beyond the right edge at 1136.
    game.tap("change_btn");
    game.tap("change_btn");
    game.run(1.4f);
    EXPECT_GT(hud().find("func_btn_4")->screenBounds().left(), 1136);
    game.tap("func_btn_13");
    EXPECT_TRUE(game.showsString(50300));
    game.picture("main_second_menu");

    game.tap("change_btn");
    game.run(1.2f);
    EXPECT_FALSE(game.shows("func_btn_13"));
    game.tap("func_btn_8");
    EXPECT_EQ(hud().autoActionState(), 2);
}

TEST_F(MainScreen, MenuDotsWaitForTheirFeaturesLevel) {
    setLevel(2);
    hud().SetTopBtnHintState(5, true);
    EXPECT_FALSE(hasRedDot(*game.find("func_btn_5")));

    setLevel(50);
    // Asked for twice, the dot must still be a single circle.
    hud().SetTopBtnHintState(5, true);
    hud().SetTopBtnHintState(5, true);
    hud().SetTopBtnHintState(19, true);
    EXPECT_TRUE(hasRedDot(*game.find("func_btn_5")));
    EXPECT_EQ(game.findAll("func_btn_5/circle").size(), 1u);

    hud().SetTopBtnHintState(5, false);
    EXPECT_FALSE(hasRedDot(*game.find("func_btn_5")));
    EXPECT_FALSE(game.shows("func_btn_5/circle"));

    // Each from the very level at which its feature opens.
    for (const auto& [tag, level] : {std::pair{5, 16}, {1, 24}, {6, 14}}) {
        // Button 5, for example, must refuse the dot at level 15 and take it at 16. The hint is
        // set again after the change of level, so the test does not rely on a refused one coming
        // back by itself.
        const std::string button = "func_btn_" + std::to_string(tag);
        setLevel(level - 1);
        hud().SetTopBtnHintState(tag, true);
        EXPECT_FALSE(hasRedDot(*game.find(button))) << tag;
        setLevel(level);
        hud().SetTopBtnHintState(tag, true);
        EXPECT_TRUE(hasRedDot(*game.find(button))) << tag;
        hud().SetTopBtnHintState(tag, false);
    }
}

TEST_F(MainScreen, AutoFightTakesOverFromAWalk) {
    hud().ShowAutoActionHint(1);
    EXPECT_EQ(game.textOf("itemCount"), "0");
    EXPECT_EQ(game.find("itemCount")->color(), kRed);
    EXPECT_FALSE(game.shows("mapCount"));

    game.tap("func_btn_8");
    EXPECT_TRUE(robotOperate::Inst()->isRunning());
    EXPECT_TRUE(game.shows("auto_fight_banner"));
    EXPECT_FALSE(game.shows("auto_walk_banner"));
    game.picture("main_auto_fight");

    game.tap("func_btn_8");
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
    EXPECT_FALSE(game.shows("auto_fight_banner"));
    EXPECT_EQ(game.find<Button>("func_btn_8")->imagePath(), "hang_btn_1.png");
}

TEST_F(MainScreen, ChatButtonCarriesTheUnreadMarkAndOpensTheChat) {
    hud().messageHint(2);
    EXPECT_TRUE(hasRedDot(*game.find("main_ui_5/btn_3")));
    hud().messageHint(0);
    EXPECT_FALSE(hasRedDot(*game.find("main_ui_5/btn_3")));
    game.tap("main_ui_5/btn_3");
    EXPECT_TRUE(ChatMgr::Inst()->isWindowOpen());
}

TEST_F(MainScreen, BuffRowShowsFiveAndLeadsToTheirWindow) {
    game.tap("buff_btn");
    EXPECT_FALSE(game.shows("buff_state_layer"));
    // Six buffs are sent for a row that holds five. A param2 of 0, as used below, ends a buff.
    for (const int buff : {1, 2, 3, 4, 34, 5}) server.send({.id = 6026, .param1 = buff, .param2 = 60});
    game.picture("main_buffs");
    const auto& icons = game.find("main_ui_9/list_view")->children();
    ASSERT_EQ(icons.size(), 5u);
    server.send({.id = 6026, .param1 = 5, .param2 = 0});
    game.tap(*icons.back());
    EXPECT_TRUE(game.shows("buff_state_layer"));
}

TEST_F(MainScreen, BubblePointTimeSwapsTheAutoFightButton) {
    // Lists which of the three buttons are on show. They take turns in one place, so a single tag
    // is expected at each step.
    const auto offered = [this] {
        std::vector<int> tags;
        for (const int tag : {8, 9, 10}) {
            if (game.shows(numbered("func_btn_", tag))) tags.push_back(tag);
        }
        return tags;
    };
    EXPECT_THAT(offered(), ElementsAre(8));
    server.send({.id = 6096, .recog = 0});
    EXPECT_THAT(offered(), ElementsAre(9));
    game.tap("func_btn_9");
    EXPECT_TRUE(game.showsString(30604));

    hud().BubblePointBegin();
    EXPECT_FALSE(hud().GetBubblePointState());
    game.run(1.1f);
    EXPECT_TRUE(hud().GetBubblePointState());
    // This pair of messages arrives while the time is running and must leave button 10 in place.
    server.send({.id = 6096, .recog = 1});
    server.send({.id = 6096, .recog = 0});
    EXPECT_THAT(offered(), ElementsAre(10));

    hud().BubblePointExit();
    EXPECT_THAT(offered(), ElementsAre(9));
    hud().BubblePointBegin();
    game.run(1.1f);
    // Leaving the map ends the time without a tap on button 10: the state is cleared and 3030 goes
    // out.
    changeMap("C014", {12, 32}, "Sundered Warfront");
    EXPECT_THAT(offered(), ElementsAre(8));
    EXPECT_FALSE(hud().GetBubblePointState());
    EXPECT_TRUE(server.sent(3030));
}

TEST_F(MainScreen, PublicPanelShowsTheWantedOneOfHighestPriority) {
    auto& place = *MainPublicPanelMgr::Inst();
    const auto shown = [this] {
        // The wait lets a movement end before the panels are read, so a call to this lambda also
        // moves game time on.
        game.run(0.7f);
        std::vector<int> panels;
        for (const int panel : {0, 1, 2}) {
            if (game.shows(numbered("public_panel/panel_", panel))) panels.push_back(panel);
        }
        return panels;
    };
    // Both 40 and 200 belong to the range. The order alternates between unwanted and wanted, so
    // from one level to the next the panel has to change.
    for (const auto& [level, wanted] : {std::pair{39, false}, {40, true}, {201, false}, {200, true}}) {
        place.HandleRoleLevelEvent(level);
        EXPECT_EQ(shown().size(), wanted ? 1u : 0u) << level;
    }
    place.AddOneItem(0);
    place.AddOneItem(1);
    EXPECT_THAT(shown(), ElementsAre(0));
    place.SubOneItem(0);
    EXPECT_THAT(shown(), ElementsAre(1));

    place.AddOneItem(1);
    place.SubOneItem(2);
    // Neither call changes which panel is on show, so nothing may start to move. This is checked
    // before shown() is called again, as its 0.7 seconds would let a movement end unseen.
    EXPECT_FALSE(game.find("public_panel/root")->hasActions());
    place.SetLayerUIVisible(false);
    EXPECT_THAT(shown(), ElementsAre());
}
