/*
 * Checks the touch controls of the main screen: the joystick and the skill buttons. The joystick
 * turns the finger's offset into one of eight directions, or 255 for none, which the screen
 * reports through GetGamePadDir. Skill buttons show the shortcuts kept by SkillLayerMgr, and a
 * shortcut changed there reaches them through UpdateSkillShortcut. An aimed skill does not go out
 * on the tap but stays armed, to be read through GetGameSkillButtonInput.
 */
#include "engine/events.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "hud/main/main_game_pad.h"
#include "hud/main/main_skills.h"
#include "hud/settings/setting_mgr.h"
#include "main_screen_test.h"
#include "world/skills/skill_fast_set_mgr.h"

using namespace engine;

TEST(GamePad, OffsetsFallIntoSectors) {
    // The dead zone ends between the lengths 7.07 of (5, 5) and 7.81 of (6, 5). Sectors are 45
    // degrees wide, so the edge between 2 and 1 lies at 22.5 degrees: 41 over 100 is about 22.3
    // and 42 over 100 about 22.8. Straight left is tried with both zeros because the sign of a
    // zero flips the angle between 180 and -180 degrees.
    const std::pair<Vec2, int> cases[]{{{5, 5}, 255},    {{6, 5}, 1},       {{100, 41}, 2},  {{100, 42}, 1},
                                       {{-50, 0.0f}, 6}, {{-50, -0.0f}, 6}, {{-100, -42}, 5}};
    for (const auto& [offset, direction] : cases)
        EXPECT_EQ(MainGamePad::directionOf(offset), direction) << offset.x << "," << offset.y;
}

TEST_F(MainScreen, JoystickWalksInEightDirections) {
    // A 4:3 window shows nothing of the design area's left edge.
    game.resize(1024, 768);
    const Vec2 centre = stage::visibleRect().origin + Vec2(168, 158);
    const Vec2 pushes[]{{0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, 1}};
    // Directions run clockwise from 0 for up; each entry belongs to the push at the same index.
    const int directions[]{0, 4, 1, 5, 2, 6, 3, 7};
    const auto sign = [](int number) { return (number > 0) - (number < 0); };
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(directions[index]);
        const Cell from = heroCell();
        game.pressAt(centre);
        game.moveTo(centre + pushes[index] * 40);
        EXPECT_EQ(hud().GetGamePadDir(), directions[index]);
        game.runUntil([&] { return heroCell() != from; });
        // Signs are compared because the hero may have moved more than one cell. The y difference
        // is taken the other way round, as cell rows grow downwards and screen heights upwards.
        EXPECT_EQ(Vec2(sign(heroCell().x - from.x), sign(from.y - heroCell().y)), pushes[index]);
        game.release();
        EXPECT_EQ(mainItemMgr::GetGamePadMove(), 0u);
        confirmSteps();
    }
}

TEST_F(MainScreen, JoystickStaysWithItsFingerUntilAWindowOpens) {
    game.pressAt({120, 120});
    game.moveTo({120, 500});
    EXPECT_EQ(mainItemMgr::GetGamePadMove(), 0xFFFF0000u);
    // The finger is 380 above the point it pressed, but the knob stops 64 above it.
    EXPECT_EQ(game.find("gamepad_knob")->screenBounds().center(), Vec2(120, 184));

    // A second finger on the pad must neither steer nor, when lifted, let go of the stick.
    game.pressAt({60, 150}, 1);
    game.moveTo({20, 150}, 1);
    game.release(1);
    EXPECT_EQ(hud().GetGamePadDir(), 0);

    // The first finger is still down here, so it is the window that ends the walk.
    SettingMgr::inst()->createSettingLayer();
    EXPECT_EQ(hud().GetGamePadDir(), 255);
}

TEST_F(MainScreen, SkillFindsTheNearestMonsterOrSaysWhyNot) {
    setJob(1);
    learnSkills({1});
    game.tap("skill_button_0");
    EXPECT_TRUE(game.showsString(990000));

    addMonster({.id = 7, .cell = {30, 33}, .name = "Goblin"});
    setHp(800, 9);
    game.tap("skill_button_0");
    EXPECT_TRUE(game.showsString(49));
    // The refused skill has still selected its target.
    EXPECT_EQ(game.textOf("main_ui_10/name"), "Goblin");

    setHp(800, 10);
    // While this event says false, a tap sends nothing even with a target and enough points; the
    // same tap works after true.
    events::send("skill_state", false);
    game.tap("skill_button_0");
    game.run(0.5f);
    EXPECT_FALSE(server.sent(3017));
    events::send("skill_state", true);
    game.tap("skill_button_0");
    EXPECT_TRUE(game.runUntil([&] { return server.sent(3017); }));
}

TEST_F(MainScreen, AimedSkillStaysArmedUntilTappedAgain) {
    learnSkills({22, 33});
    game.tap("skill_button_0");
    game.tap("skill_button_1");
    // Arming one skill disarms the other, so one frame shows at a time.
    EXPECT_FALSE(game.shows("skill_button_0/select_frame"));
    EXPECT_TRUE(game.shows("skill_button_1/select_frame"));
    EXPECT_EQ(hud().GetGameSkillButtonInput(), 33);
    // The second read shows that reading does not use up the armed skill.
    EXPECT_EQ(hud().GetGameSkillButtonInput(), 33);

    game.tap("skill_button_1");
    EXPECT_FALSE(game.shows("select_frame"));
    EXPECT_EQ(hud().GetGameSkillButtonInput(), -1);

    game.tap("skill_button_0");
    // Refreshing the shortcuts disarms as well, even when none of them changed.
    hud().UpdateSkillShortcut();
    EXPECT_FALSE(game.shows("select_frame"));
    EXPECT_EQ(hud().GetGameSkillButtonInput(), -1);
}

TEST_F(MainScreen, CoolDownsSweepAndMoveWithTheirSkill) {
    learnSkills({22, 33, 23, 31, 101});
    hud().SetSkillCDByID(22);
    // Using one skill also holds up the others for a moment. After a second button 1 is free,
    // while skill 22 itself still cannot be armed.
    EXPECT_TRUE(game.shows("skill_button_1/sweep"));
    game.run(1);
    EXPECT_FALSE(game.shows("skill_button_1/sweep"));
    game.tap("skill_button_0");
    EXPECT_EQ(hud().GetGameSkillButtonInput(), -1);

    SkillLayerMgr::Inst()->SetShortcut(2, 22, false);
    hud().UpdateSkillShortcut();
    EXPECT_FALSE(game.shows("skill_button_0/sweep"));
    // The cool-down belongs to the skill and not to the button, so it goes on in the new slot. It
    // lasts about two seconds, which puts the sweep near half after one.
    EXPECT_NEAR(game.find<Sweep>("skill_button_2/sweep")->percent(), 48, 3);
    game.run(1);
    EXPECT_FALSE(game.shows("sweep"));

    server.send({.id = 952, .recog = 1, .param1 = 101});
    game.run(1.5f);
    EXPECT_FALSE(game.shows("skill_button_5/ready_anim"));
    game.run(0.6f);
    EXPECT_TRUE(game.shows("skill_button_5/ready_anim"));
    server.send({.id = 952, .recog = 0});
    EXPECT_FALSE(game.shows("skill_button_5"));
}

TEST_F(MainScreen, HoldingASkillOpensTheQuickSetPanel) {
    learnSkills({12, 25});
    // This hold is too short, and the next one, of 0.9 seconds, is long enough.
    game.hold("skill_button_3", 0.6f);
    EXPECT_FALSE(game.shows("skillfastpanel"));
    game.hold("skill_button_1", 0.9f);
    game.run(0.5f);
    EXPECT_TRUE(game.shows("skillfastpanel"));
    EXPECT_EQ(SkillFastSetMgr::inst()->settingSlot(), 1);
    // Lifting the finger after a long hold must not also use the skill, which would complain about
    // the missing target.
    EXPECT_FALSE(game.showsString(990000));

    // With the panel open, a tap picks the slot to set, and an empty slot can be picked too.
    game.tap("skill_button_3");
    EXPECT_EQ(SkillFastSetMgr::inst()->settingSlot(), 3);
    EXPECT_TRUE(game.shows("skill_button_3/select_frame"));
    game.picture("main_quick_set");
    game.tapAt({400, 400});
    game.run(0.5f);
    EXPECT_FALSE(game.shows("select_frame"));
}

TEST_F(MainScreen, SkillListInTheBarFillsTheLastPressedButton) {
    learnSkills({12});
    // The button is empty, yet the tap marks it as the one that the list fills.
    game.tap("skill_button_2");
    static_cast<MainSkills*>(hud().getMainItemNode(3))->OpenShotcutPanel();
    EXPECT_TRUE(hud().GetScPanelVisible());
    const auto& cells = game.find("shortcut_picker")->children();
    // One cell is for the learned skill and the last one empties the slot. The reference is used
    // again after the first choice, so the list has to stay open.
    ASSERT_EQ(cells.size(), 2u);
    game.tap(*cells[0]);
    EXPECT_EQ(SkillLayerMgr::Inst()->GetShortcut(2), 12);
    game.tap(*cells[1]);
    EXPECT_EQ(SkillLayerMgr::Inst()->GetShortcut(2), -1);
}
