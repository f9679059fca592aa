/*
 * Exercises the settings window, which its manager creates once and hands out again while it is
 * open. Tapping a box changes the setting at once, and a new window reads it back. The second test
 * changes pages in code, because a tap on a tab leaves the first page in place.
 */
#include "common/settings/game_setting.h"
#include "engine/io/settings.h"
#include "engine/ui/widgets.h"
#include "hud/settings/setting_layer.h"
#include "hud/settings/setting_mgr.h"
#include "support/world_test.h"

using namespace engine;

using SettingWindow = WorldTest;

TEST_F(SettingWindow, SwitchesTakeEffectAndAreRemembered) {
    // Sound goes off before the window exists, so box 1 has to open checked: for music and sound a
    // checked box means off.
    gameSetting::Inst()->EnableSound(false);
    const SettingLayer* window = SettingMgr::inst()->createSettingLayer();
    EXPECT_EQ(SettingMgr::inst()->createSettingLayer(), window);
    EXPECT_TRUE(game.find<CheckBox>("check_box_1")->isChecked());
    game.picture("settings");

    for (const char* box : {"check_box_0", "check_box_1", "check_box_4"}) game.tap(box);
    EXPECT_FALSE(gameSetting::Inst()->isMusicOn());
    EXPECT_TRUE(gameSetting::Inst()->isSoundOn());
    EXPECT_TRUE(settings::getBool("refuse_friend"));
    EXPECT_FALSE(settings::getBool("refuse_team"));

    game.tap("button_close");
    EXPECT_FALSE(game.shows("setting_layer"));
    // The old window is closed, so the check mark in this one has to come from the stored setting.
    SettingMgr::inst()->createSettingLayer();
    EXPECT_TRUE(game.find<CheckBox>("check_box_4")->isChecked());
    game.tap("button_3");
    EXPECT_FALSE(game.shows("setting_layer"));
}

TEST_F(SettingWindow, OtherPagesWorkButTheirTabsDoNot) {
    SettingLayer* window = SettingMgr::inst()->createSettingLayer();
    game.tapAt(game.find("setting_layer/btn_1_0")->screenBounds().center());
    // Asking for page 3 leaves the first page, with box 4, in view.
    window->SetLayerView(3);
    EXPECT_TRUE(game.shows("check_box_4"));

    window->SetLayerView(1);
    game.tap("btn_set_password");
    game.tapString(332);
    EXPECT_TRUE(game.shows("security_layer_2"));
    EXPECT_FALSE(game.shows("security_layer_0"));

    window->SetLayerView(2);
    EXPECT_TRUE(game.showsText("19:00-21:00"));
    game.picture("settings_reminders");
}
