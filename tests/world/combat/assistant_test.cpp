/*
 * Checks the automatic helpers of the hero and the window that sets them up. The robot tests
 * switch the helpers on directly, feed them server messages and then look at the requests that go
 * out. The window tests work the controls and compare three things: the text shown, the running
 * helper and the stored setting. The last test goes the other way, from stored settings to
 * helpers, and so has to write them before the world is entered.
 */
#include "combat_test.h"
#include "common/settings/game_setting.h"
#include "engine/io/settings.h"
#include "engine/ui/widgets.h"
#include "support/test_items.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/robot_operate.h"
#include "world/settings/assisitant_setting_mgr.h"

namespace {

namespace settings = engine::settings;
using Robot = CombatTest;

class Assistant : public CombatTest {
protected:
    bool isChecked(const char* name) { return game.find<engine::CheckBox>(name)->isChecked(); }
};

// The robot itself is never started here; drinking works without it. The default threshold is 80%,
// so 801 points are just too many and 800 are just few enough.
TEST_F(Robot, DrinksAtTheThresholdEvenWhenOff) {
    robotOperate::Inst()->EnableAutoDrug(true);
    setHp(801, 400);
    harness::fillBag(server,
                     {{.id = 1, .type = 18, .count = 5}, {.id = 2, .type = 18}, {.id = 3, .type = 16}});
    game.run(2.1f);
    EXPECT_FALSE(server.sent(1006));
    setHp(800, 400);
    game.run(2);
    // Items 1 and 2 are both of type 18, and the single one is used before the stack of five.
    EXPECT_EQ(server.next(1006).recog, 2);

    // The bag holds types 18 and 16 but not 11, so the low mana leads to a message instead of a
    // drink.
    robotOperate::Inst()->SetMPDrugItem(11);
    setHp(1000, 200);
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(990031); }, 3));
    // With a maximum of 0 there is no meaningful share of health left, and nothing may be drunk.
    hero.maxHp = hero.hp = 0;
    sendProperties();
    game.run(2.1f);
    EXPECT_FALSE(server.sent(1006));
}

TEST_F(Robot, KeepsAWizardsShieldUp) {
    setJob(1);
    teach({{.id = 31}});
    EXPECT_EQ(server.next(3017).param2, 31);
    server.sendLine("+GOOD");
    // Bit 20 of the status tells the client that the shield is up. The 5 s that follow outlast the
    // skill's cooldown of 1200 ms, so it is the shield that prevents another cast.
    server.send({657, kHeroId, 1 << 20});
    game.run(5);
    EXPECT_FALSE(server.sent(3017));
}

TEST_F(Robot, HuntsByNameLootsFirstAndStopsAtATouch) {
    addMonster({.id = 1, .cell = {27, 33}, .name = "Zombie"});
    addGoblin({31, 33});
    addDrop(50, {30, 34});
    robotOperate::Inst()->SetPickMonsterCategory("Goblin");
    robotOperate::Inst()->EnableRobotRun(true);
    game.runUntil([&] { return server.sent(1001); });
    // The pick request is still unanswered, and while the item lies there no attack may start.
    game.run(1);
    EXPECT_FALSE(server.sent(3014));

    // Once the item is reported gone the hunt goes on, and it picks the Goblin although a Zombie
    // is there as well.
    server.send({611, 50});
    game.runUntil([&] { return server.sent(3014); });
    EXPECT_EQ(server.next(3014).param3, kGoblin);
    tapCell({28, 35});
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
}

TEST_F(Assistant, PotionsAndFiltersActAtOnceAndAreStored) {
    harness::fillBag(server, {{.id = 1, .type = 18, .count = 35}, {.id = 2, .type = 16, .count = 4}});
    AssisitantSettingMgr::inst()->createAssistantSetingLayer(0);
    EXPECT_EQ(game.textOf("txt_hp_percent"), "80%");
    const engine::Rect track = game.find("slider_hp")->screenBounds();
    // The drag ends at 0.53 of the track, which must arrive as 53% in the text, 0.53 in the robot
    // and 53 in the settings.
    game.drag(track.at(0.8f, 0.5f), track.at(0.53f, 0.5f));
    EXPECT_EQ(game.textOf("txt_hp_percent"), "53%");
    EXPECT_FLOAT_EQ(robotOperate::Inst()->hpPotion().threshold, 0.53f);
    EXPECT_EQ(settings::getInt("red_percent"), 53);

    game.tapAt(game.find("img_mp_item_use_icon")->screenBounds().center());
    EXPECT_EQ(settings::getInt("Auto_Use_Recover_MP_Item"), 16);
    EXPECT_EQ(game.textOf("img_mp_item_use_icon"), "4");

    game.tap("cbtn_pick_pill");
    EXPECT_FALSE(autoItemPick::Inst()->isFilterOn(1));
    // The default passed is true, so a false can only come from a stored value.
    EXPECT_FALSE(settings::getBool("auto_pick_pill", true));
    // The second tap must not clear the box: the qualities work as a group in which one stays
    // chosen.
    game.tap("cbtn_equip_quality_3");
    game.tap("cbtn_equip_quality_3");
    EXPECT_TRUE(isChecked("cbtn_equip_quality_3"));
    EXPECT_FALSE(isChecked("cbtn_equip_quality_0"));
    EXPECT_EQ(settings::getInt("pick_equipment_quality"), 3);
    game.picture("assistant");
}

TEST_F(Assistant, GameSettingsSwitchSoundHideMonstersAndChangeRole) {
    AssisitantSettingMgr::inst()->createAssistantSetingLayer(1);
    game.tap("img_music_switch/btn_on");
    EXPECT_FALSE(gameSetting::Inst()->isMusicOn());
    game.tap("cbtn_hide_monster");
    EXPECT_FALSE(gameSetting::Inst()->GetActorVisible(2));
    // This box refuses the tap, stays unchecked and shows a message instead.
    game.tap("cbtn_no_trade_request");
    EXPECT_FALSE(isChecked("cbtn_no_trade_request"));
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(50300); }));

    // The window is built anew, so what it shows now comes from the state kept outside it.
    AssisitantSettingMgr::inst()->createAssistantSetingLayer(1);
    EXPECT_TRUE(isChecked("cbtn_hide_monster"));
    EXPECT_TRUE(game.shows("img_music_switch/btn_off"));
    game.picture("assistant_game");
    // Backing out of the question must not restart the game; only the confirmed second try does,
    // after noting the change of role.
    game.tap("btn_change_role");
    game.tap("btn_ret");
    EXPECT_EQ(game.restarts(), 0);
    game.tap("btn_change_role");
    game.tap("btn_confirm");
    EXPECT_TRUE(settings::getBool("switch_role"));
    EXPECT_EQ(game.restarts(), 1);
}

// The empty SetUp keeps the base fixture from entering the world, which would apply the settings
// before the test has written them. The test has to call enterTown itself.
class StoredAssistant : public CombatTest {
    void SetUp() override {}
};

TEST_F(StoredAssistant, ChoicesApplyOnEnteringTheWorld) {
    settings::setBool("enable_auto_pick", false);
    settings::setBool("auto_pick_goods", false);
    settings::setInt("pick_equipment_quality", 2);
    settings::setInt("blue_percent", 35);
    enterTown();
    EXPECT_FALSE(autoItemPick::Inst()->isEnabled());
    EXPECT_FALSE(autoItemPick::Inst()->isFilterOn(2));
    EXPECT_EQ(autoItemPick::Inst()->pickEquipQuality(), 2);
    EXPECT_FLOAT_EQ(robotOperate::Inst()->mpPotion().threshold, 0.35f);
}

}  // namespace
