/*
 * Drives the main screen through a fake server and simulated taps, then reads back what its
 * widgets show. All but one of the scenarios use the MainScreen fixture: they change the hero or
 * send a numbered message, let game time run so that movements can end, and check texts, bars,
 * pictures or screen rectangles. Time, hero and open panels carry over from step to step within a
 * test, so the order of the steps matters. The last three tests repeat their checks over several
 * window sizes.
 */
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "engine/scene/stage.h"
#include "main_screen_test.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/player_plate.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

// Power 907 fills the digit pictures from p_num_0 on: p_num_2 bears the 7, and p_num_3 must be
// hidden. The first bar shows 25 percent for 250, so its maximum is 1000, while 400 fills the
// second bar.
TEST_F(MainScreen, FramesFollowTheServer) {
    hero.job = 1;
    hero.fightPower = 907;
    setLevel(51);
    sendName();
    setHp(250, 400);
    EXPECT_EQ(game.textOf("player_name"), "Aldric");
    EXPECT_EQ(game.textOf("player_lv"), "51");
    EXPECT_THAT(game.find<Image>("player_icon")->imagePath(), EndsWith("role_icon_1_0.pvr.ccz"));
    EXPECT_FLOAT_EQ(percent("progressbar_hp"), 25);
    EXPECT_FLOAT_EQ(percent("progressbar_mp"), 100);
    EXPECT_THAT(game.find<Image>("p_num_2")->imagePath(), EndsWith("p_num_7.pvr.ccz"));
    EXPECT_FALSE(game.shows("p_num_3"));

    // With a maximum of 0 the bar must read 0 percent, which a plain division would not give. The
    // power now has seven digits, so p_num_6 is the last one and its right edge decides.
    hero.maxMp = 0;
    hero.fightPower = 9876543;
    sendProperties();
    EXPECT_FLOAT_EQ(percent("progressbar_mp"), 0);
    // Seven digits still fit the frame.
    EXPECT_LE(game.find("p_num_6")->screenBounds().right(), game.find("main_ui_0")->screenBounds().right());
    game.picture("main_power_digits");

    tapCell({31, 33});
    confirmSteps();
    EXPECT_EQ(game.textOf("map_pos"), "31:33");

    changeMap("C002", {12, 40}, "Greenwold Fields");
    server.send({.id = 6096, .recog = 1});
    EXPECT_EQ(game.textOf("map_name"), "Greenwold Fields");
    EXPECT_EQ(game.textOf("map_pos"), "12:40");
    EXPECT_TRUE(game.showsString(5303));
    EXPECT_EQ(game.find("map_name")->color(), kRed);

    // A name longer than the room narrows, and a short one is drawn at its size again.
    const auto clearOfButton = [&] {
        return game.find("map_name")->screenBounds().right() <=
               game.find("map_button")->screenBounds().left();
    };
    // The long name has to come first: the check for scale 1 with Hearthmere means something only
    // after an earlier name has narrowed the text.
    changeMap("C014", {12, 32}, "The Sundered Warfront of the North");
    EXPECT_TRUE(clearOfButton());
    changeMap("C001", {31, 33}, "Hearthmere");
    EXPECT_TRUE(clearOfButton());
    EXPECT_FLOAT_EQ(game.find("map_name")->scale().x, 1);
}

TEST_F(MainScreen, TargetFrameFollowsAMonsterUntilItLeaves) {
    addMonster({.id = 7, .cell = {31, 35}, .name = "Goblin"});
    // Mira's maximum of 0 matters later: when she becomes the target, her bar has to read 0
    // percent.
    addPlayer({.id = 8, .cell = {25, 35}, .name = "Mira", .hp = 0, .maxHp = 0});
    EXPECT_FALSE(game.shows("main_ui_10"));
    tapActor(7);
    EXPECT_EQ(game.textOf("main_ui_10/name"), "Goblin");
    EXPECT_FALSE(game.shows("belong_text"));

    server.send({.id = 31, .recog = 7, .param1 = 40, .param2 = 100});
    game.run(0.2f);
    EXPECT_FLOAT_EQ(percent("hp_bar"), 40);

    removeActor(7);
    game.run(0.2f);
    EXPECT_FALSE(game.shows("main_ui_10"));

    addMonster({.id = 9, .cell = {31, 31}, .name = "Zombie"});
    tapActor(9);
    // recog is Mira's id and param1 the Zombie's. The line belong_text, absent for the Goblin,
    // comes with this message, and a tap on it moves the target from the monster to the player.
    server.send({.id = 6124, .recog = 8, .param1 = 9, .body = "Mira"});
    game.tap("belong_text");
    EXPECT_EQ(game.textOf("main_ui_10/name"), "Mira");
    EXPECT_FLOAT_EQ(percent("hp_bar"), 0);
    game.tap("btn_cancel");
    EXPECT_FALSE(game.shows("main_ui_10"));
}

TEST_F(MainScreen, LevelUpPlaysItsEffectAndWrapsTheBar) {
    // The effect is expected as one more visible child of the hero's node, so the count at rest is
    // taken before the level rises.
    const auto shownParts = [this] {
        return std::ranges::count_if(heroActor().GetNode()->children(),
                                     [](auto& node) { return node->isVisible(); });
    };
    const auto partsAtRest = shownParts();
    EXPECT_FLOAT_EQ(percent("ex_loadbar_full"), 25);

    // The new share is 2000 / 20'000, or 10 percent, below the 25 shown so far. The bar therefore
    // has to run to its end and start again: after one second it is past 80, after two it rests at
    // 10.
    hero.exp = 2000;
    hero.maxExp = 20'000;
    setLevel(51);
    server.send({.id = 44, .recog = 2000, .param1 = 9500});
    EXPECT_EQ(shownParts(), partsAtRest + 1);
    game.run(0.4f);
    game.picture("main_level_up");
    game.run(0.6f);
    EXPECT_GT(percent("ex_loadbar_full"), 80);
    game.run(1);
    EXPECT_FLOAT_EQ(percent("ex_loadbar_full"), 10);
    EXPECT_EQ(shownParts(), partsAtRest);
}

TEST_F(MainScreen, ChatStripKeepsTwentyLinesAndGrowsWhileHeld) {
    for (int line = 1; line <= 21; ++line)
        hud().addMessageInfo(ChatLine{.channel = 1, .text = "Mira:line " + std::to_string(line) + "."});
    hud().addMessageInfo(ChatLine{.channel = 6, .text = "Mira:stray"});
    EXPECT_EQ(game.find<ListView>("line_list")->itemCount(), 20);
    EXPECT_FALSE(game.showsText("line 1."));
    EXPECT_TRUE(game.showsText("line 2."));

    const Node* strip = game.find("message_ui_bg");
    // The strip does not react at once: after 0.3 seconds it is still at 110, and after 0.9 in all
    // it has risen by 270 to 380. Letting go brings it back within another 0.3 seconds.
    game.press("message_bg_top");
    game.run(0.3f);
    EXPECT_FLOAT_EQ(strip->position().y, 110);
    game.run(0.6f);
    EXPECT_FLOAT_EQ(strip->position().y, 380);
    game.picture("main_chat_held");
    game.release();
    game.run(0.3f);
    EXPECT_FLOAT_EQ(strip->position().y, 110);
}

TEST_F(MainScreen, NoticeButtonsCloseRanks) {
    const auto x = [this](const char* name) {
        return game.find(std::string("message_ui_bg/") + name)->position().x;
    };
    // Button 4 alone takes the first place. Button 0 then claims it and pushes button 4 to the
    // left by 44 * 1.3 = 57.2 units. A count of 0 at the end takes button 0 out again and gives
    // the place back.
    hud().updateHintNummber(4, 1);
    const float first = x("btn_4");
    hud().updateHintNummber(0, 2);
    EXPECT_FLOAT_EQ(x("btn_0"), first);
    EXPECT_FLOAT_EQ(x("btn_4"), first - 44 * 1.3f);

    hud().updateHintNummber(6, 1, 31'999);
    hud().updateHintNummber(7, 1, 12'345);
    hud().updateHintNummber(8, 1);
    EXPECT_FALSE(game.shows("message_ui_bg/btn_6"));
    EXPECT_FALSE(game.shows("message_ui_bg/btn_7"));
    hud().updateHintNummber(6, 1, 10);
    EXPECT_THAT(game.find<Button>("message_ui_bg/btn_6")->imagePath(), EndsWith("hint_item_icon/10.pvr.ccz"));

    hud().updateHintNummber(0, 0);
    EXPECT_FLOAT_EQ(x("btn_4"), first);
}

// The list holds three names, so Ann, the first of four attackers, drops out. The id 99 belongs to
// no actor and must not add a line.
TEST_F(MainScreen, AttackersAreListedNewestFirstForTenSeconds) {
    int id = 0;
    for (const char* name : {"Ann", "Bo", "Cy", "Di"}) {
        ++id;
        addPlayer({.id = id, .cell = {static_cast<uint16_t>(24 + id), 35}, .name = name});
        hud().UpdateAttackPlayer(id);
    }
    hud().UpdateAttackPlayer(99);
    EXPECT_THAT(game.texts("attack_list"), ElementsAre("Di", "Cy", "Bo"));
    game.tapText("Cy", "attack_list");
    EXPECT_EQ(game.textOf("main_ui_10/name"), "Cy");

    // Di leaves the list together with the actor. The new attack renews Bo's time but not the
    // place, so Cy still stands first. Eleven seconds after the first attacks Cy has run out,
    // while Bo has used only six of ten.
    removeActor(4);
    game.run(5);
    hud().UpdateAttackPlayer(2);
    EXPECT_THAT(game.texts("attack_list"), ElementsAre("Cy", "Bo"));
    game.run(6);
    EXPECT_THAT(game.texts("attack_list"), ElementsAre("Bo"));
}

TEST_F(MainScreen, RevivePromptCopesWithMissingFields) {
    // The first field is the mode. An empty text and the mode 7 must open nothing, while a bare 1,
    // with no name or number after it, is enough for the window.
    for (const char* unknown : {"", "7,Goblin,10"}) hud().ShowRevivePrompt(unknown);
    EXPECT_FALSE(game.shows("resurrection_layer"));
    hud().ShowRevivePrompt("1");
    EXPECT_TRUE(game.shows("resurrection_layer"));
}

TEST_F(MainScreen, ReviveBoxAnswerFollowsThePromptsMode) {
    hud().reviveConfirm(HintEventType::Confirm);
    game.step();
    EXPECT_FALSE(server.sent(1011));
    // The mode outlasts an answer, so the cancel below still counts for the same prompt. In mode 1
    // confirming sends 1 and cancelling 2; in mode 3 confirming sends 0.
    hud().ShowRevivePrompt("1,Goblin,10");
    hud().reviveConfirm(HintEventType::Confirm);
    EXPECT_EQ(server.next(1011).body, "@RevivePlayer,1");
    hud().reviveConfirm(HintEventType::Cancel);
    EXPECT_EQ(server.next(1011).body, "@RevivePlayer,2");
    hud().ShowRevivePrompt("3");
    hud().reviveConfirm(HintEventType::Confirm);
    EXPECT_EQ(server.next(1011).body, "@RevivePlayer,0");
}

using MainScreenWithoutLayout = GameTest;

TEST_F(MainScreenWithoutLayout, CarriesOn) {
    // The broken layout and the problems it may raise have to be in place before the screen is
    // made. The bad file is expected, the missing widgets are merely allowed.
    game.writeFile("android/zhcn/ui/ui/main_ui/main_layer.json", "{broken");
    game.expectProblem(base::Problem::BadFile, "main_layer");
    game.allowProblem(base::Problem::MissingWidget);
    mainItemMgr& hud = *game.scene().addChild(mainItemMgr::Inst()->ref<mainItemMgr>());
    // These calls work on widgets that the broken layout cannot supply, and must return all the
    // same. The map name does not depend on its widget, so it can still be read back at the end.
    hud.UpdateRoleInfoLayer();
    hud.UpdateExp(0.5f, true, 10, 2);
    hud.UpdateSkillShortcut();
    hud.UpdateRoleSelected();
    hud.CreateLevelUpEffect();
    hud.updateHintNummber(6, 1, 10);
    hud.SetMenuVisible(true);
    hud.UpdateMapName("Hearthmere");
    game.run(1);
    EXPECT_EQ(hud.shownMapName(), "Hearthmere");
}

TEST_F(MainScreen, TrackersStayWithinReachOnALowScreen) {
    server.send({.id = 643, .recog = 77, .body = "QMission*Type|1|1|0$Title|A New Arrival$Target|<Talk>"});
    game.resize(2340, 1080);
    game.tap("btn_type_1_0");
    server.send({.id = 942, .recog = 1, .param1 = 3, .param2 = 2, .param3 = 600, .body = "x"});
    game.run(0.5f);
    settle();
    game.picture("main_trackers_2340x1080");
    game.tap("btn_rect");
    game.run(0.5f);
    EXPECT_FLOAT_EQ(game.find("main_mission")->screenBounds().left(), 0);
}

TEST_F(MainScreen, FitsEveryWindow) {
    // The screen is filled before the first size is tried, since an overlap shows only between
    // parts that are there. This state is kept through the windows; only the speech bubble and the
    // cool-down are started anew in each round.
    hero.guild = "Aldric's Lanterns";
    sendName();
    setHp(1000, 360);
    learnSkills({12, 25, 26, 27});
    server.send({.id = 6096});
    server.send({.id = 5204, .recog = 4, .body = "0;1;0"});  // the first-recharge button
    server.send({.id = 952, .recog = 1, .param1 = 101});
    addPlayer({.id = 8, .cell = {25, 35}, .name = "Mira", .look = 2, .sex = 1});
    addMonster({.id = 7, .cell = {31, 35}, .name = "Goblin Chief", .look = 5, .hp = 70});
    tapActor(7);
    hud().SetPkState("Peace");
    hud().updateHintNummber(0, 1);
    hud().updateHintNummber(3, 1);
    hud().messageHint(1);
    hud().SetTopBtnHintState(0, true);
    hud().SetTopBtnVisible(4, true);
    hud().SetFuncBtnState(8, 2, 0);
    hud().ShowAutoActionHint(1);
    hud().addMessageInfo(ChatLine{.channel = 0, .text = "Welcome to Hearthmere!"});
    hud().addMessageInfo(ChatLine{.channel = 1, .text = "Mira:Anyone for the cave?"});
    hud().addMessageInfo(ChatLine{.channel = 3, .text = "Borin:Meet me at the statue."});

    server.send({.id = 643,
                 .recog = 77,
                 .body = "QMission*Type|1|1|0$Title|A New Arrival$Target|<Talk to ><Elder Rowan#1002>"
                         "*Type|3|3|2$Title|Fire Ants$Target|<Defeat ><Fire Ants (0/8)#1002>"});
    server.send({.id = 6026, .param1 = 1, .param2 = 600});

    // The attacker is entered after this wait, not before it: an entry lasts ten seconds, and the
    // eight rounds below already run 1.2 seconds each, or 9.6 together, not counting settle().
    game.run(5);
    hud().UpdateAttackPlayer(8);
    std::string notice;
    for (int time = 0; time < 3; ++time)
        notice +=
            "The Goblin Chief has risen in the fields again, and the first to strike him down wins a share "
            "of his hoard. ";
    ChatMgr::Inst()->AddOneNotice(notice);

    // Spelling out the first element as std::pair fixes the type for the bare braces after it. The
    // sizes go from the design's own 1136x640 to 4:3, very wide and very low windows.
    for (const auto& [width, height] : {std::pair{1136, 640},
                                        {1920, 1080},
                                        {1024, 768},
                                        {2340, 1080},
                                        {800, 600},
                                        {1280, 800},
                                        {1280, 540},
                                        {1280, 360}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        game.resize(width, height);
        server.send(
            {.id = 942, .recog = 1211, .body = "The Warehouse Keeper looks after what you cannot carry."});
        game.run(0.7f);
        settle();
        hud().SetSkillCDByID(25);
        game.run(0.5f);
        game.picture("main_screen_" + size);

        std::vector<Node*> parts;
        for (const char* name :
             {"func_touch_rect",       "button_state",         "main_ui_9",        "main_ui_10",
              "small_map_touch",       "store_button",         "change_btn",       "attack_list",
              "gamepad_knob",          "message_bg_top",       "main_ui_5/btn_0",  "main_ui_5/btn_2",
              "main_ui_5/btn_3",       "public_panel/panel_2", "skill_button_0",   "skill_button_3",
              "skill_button_4",        "skill_button_5",       "auto_walk_banner", "main_mission",
              "bubble_msg_layer/back", "message_ui_bg/btn_3"})
            parts.push_back(game.find(name));
        // 8 and 10 are left out because they share a place with 9: one of the three is offered at
        // a time, and message 6096 above has brought up 9.
        for (const int tag : {0, 1, 2, 3, 4, 5, 6, 7, 9})
            parts.push_back(game.find(numbered("func_btn_", tag)));

        // Without the clear margins of the pictures.
        const auto core = [](const Node* node) {
            // Takes 2 units off the left and right and 7 off the top and bottom, so a box of 60 by
            // 60 counts as 56 by 46.
            const Rect box = node->screenBounds();
            return Rect(box.left() + 2, box.bottom() + 7, box.size.width - 4, box.size.height - 14);
        };
        const Rect screen = stage::visibleRect();
        for (Node* const& part : parts) {
            ASSERT_TRUE(part) << &part - parts.data();
            EXPECT_TRUE(screen.contains(core(part).at(0, 0)) && screen.contains(core(part).at(1, 1)))
                << part->name();
            // Stopping at the part itself compares a pair only once, 465 pairs for 31 parts, and
            // leaves only others that have passed the null check.
            for (const Node* other : parts) {
                if (other == part) break;
                EXPECT_FALSE(core(part).intersects(core(other))) << part->name() << " on " << other->name();
            }
        }
        EXPECT_FALSE(core(game.find("main_mission")).intersects(core(game.find("gamepad_bg"))));
        // The notice passes between the player's frame and the menu.
        ASSERT_TRUE(game.find("clipPanel"));
        const Rect ticker = game.find("clipPanel")->screenBounds();
        // A strip squeezed to almost nothing would pass the overlap checks, hence a least width.
        EXPECT_GT(ticker.size.width, 250);
        for (const char* name : {"main_ui_0", "func_btn_6", "func_btn_7", "func_btn_9", "func_btn_4"})
            EXPECT_FALSE(ticker.intersects(core(game.find(name)))) << name;
        // Raised by its own height, it runs just below the captions of the menu's top row.
        const float scale = std::min(1.0f, screen.size.height / stage::designSize().height);
        EXPECT_NEAR(ticker.top(), game.find("func_btn_0")->screenBounds().bottom(), 10 * scale);
        // Also pulled up, the chat box keeps clear of the skill wheel.
        for (const int button : {0, 1, 5}) {
            EXPECT_LT(game.find("message_ui_bg")->screenBounds().right(),
                      core(game.find(numbered("skill_button_", button))).left());
        }
        EXPECT_LE(hud().find("main_ui_2")->screenBounds().top(), screen.bottom());
        EXPECT_FLOAT_EQ(game.find("ex_loadbar_full")->screenBounds().size.width, screen.size.width);
        // The banner and its button leave the hero's guild, name and bars in sight: above his guild where the
        // screen is high enough for that, else below the hero, who is in the middle of the screen.
        const Rect banner = game.find("auto_walk_banner")->screenBounds();
        const Rect fly = core(game.find("flyBtn"));
        const auto row = [this](PlayerPlate::Row row) {
            return heroActor().plate().getHUDChild(row)->screenBounds();
        };
        for (const auto plateRow : {PlayerPlate::kGuildRow, PlayerPlate::kNameRow, PlayerPlate::kHealthRow}) {
            EXPECT_FALSE(banner.intersects(row(plateRow))) << plateRow;
            EXPECT_FALSE(fly.intersects(row(plateRow))) << plateRow;
        }
        if (screen.size.height > 400) {
            EXPECT_GT(banner.bottom(), row(PlayerPlate::kGuildRow).top());
        } else {
            EXPECT_LT(fly.top(), screen.center().y);
        }
        EXPECT_TRUE(screen.contains(fly.at(0, 0)) && screen.contains(fly.at(1, 1)));
        // The captions under the map frame keep apart, even with a name of the world behind their gaps.
        float captionEnd = 0;
        for (const char* button : {"func_btn_6", "func_btn_7", "func_btn_9", "store_button"}) {
            const Rect caption = game.find(std::string(button) + "/caption")->screenBounds();
            // 0 means that no caption has been measured yet. The names have to be listed from left
            // to right, because the gap runs from the right edge of the one before. A caption 20
            // high needs a gap of at least 10.
            if (captionEnd > 0) {
                EXPECT_GE(caption.left() - captionEnd, caption.size.height / 2) << button;
            }
            captionEnd = caption.right();
        }
    }
}

// The bubble-point panel stands where the mission tracker would, and shrinks with the main screen to keep
// between the player's frame and the joystick. Slid out, it leaves its arrow in reach.
TEST_F(MainScreen, BubblePointPanelKeepsBetweenTheFrameAndTheJoystick) {
    server.send({.id = 3200, .recog = 1});
    for (const auto& [width, height] : {std::pair{1136, 640}, {2340, 1080}, {1280, 540}, {1280, 360}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        game.resize(width, height);
        game.run(0.1f);
        game.picture("main_bubble_point_" + size);
        const Rect screen = stage::visibleRect();
        const Rect panel = game.find("bubble_point_layer/Panel")->screenBounds();
        EXPECT_TRUE(screen.contains(panel.at(0, 0)) && screen.contains(panel.at(1, 1)));
        for (const char* other : {"main_ui_0", "button_state", "gamepad_bg"})
            EXPECT_FALSE(panel.intersects(game.find(other)->screenBounds())) << other;

        // Slid out, the panel need only keep the centre of its arrow on the screen. Sliding it
        // back in also restores the starting state for the next size.
        game.tap("tick_r");
        game.run(0.4f);
        EXPECT_TRUE(screen.contains(game.find("tick_l")->screenBounds().center()));
        game.tap("tick_l");
        game.run(0.4f);
        EXPECT_FLOAT_EQ(game.find("bubble_point_layer/Panel")->screenBounds().left(), screen.left());
    }
}

// Narrower than the design, the menu's top row gives up a little of its size rather than crowd the frames.
TEST_F(MainScreen, MenuTopRowKeepsClearOfTheFrames) {
    // One window to try. At 800 by 600 it is topUp that makes the difference: the buttons may
    // shrink to 54 units with it and must keep 60 without it.
    struct Window {
        int width;
        int height;
        bool topUp;              // the row's last button, shown to those who never paid
        float leastButtonWidth;  // of 60 in the design
    };
    // A window narrower than 4:3 has the least room; without its last button the row fits 4:3 whole, and the
    // design's own size keeps it whole.
    for (const Window window :
         {Window{800, 600, true, 54}, {1280, 1024, true, 45}, {800, 600, false, 60}, {1136, 640, true, 60}}) {
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        SCOPED_TRACE(size + (window.topUp ? " with top-up" : ""));
        game.resize(window.width, window.height);
        for (const int tag : {4, 11}) hud().SetTopBtnVisible(tag, window.topUp);
        game.run(0.1f);
        game.picture("main_top_row_" + size + (window.topUp ? "" : "_short"));

        const Rect frame = game.find("main_ui_0")->screenBounds();
        std::vector<Rect> frames{game.find("small_map_bg")->screenBounds(),
                                 game.find("map_button")->screenBounds(),
                                 game.find("change_btn")->screenBounds()};
        // On either page, whichever is turned to.
        for (const auto& row : {std::vector{0, 3, 1, 2, 5, 4}, std::vector{18, 12, 13, 11}}) {
            // Gathers the visible buttons from right to left. Without top-up the last of a row is
            // skipped and discs.back() is its neighbour, so the gap to the player's frame is
            // measured from whichever button is nearest.
            std::vector<Rect> discs;
            for (const int tag : row) {
                const Node* button = hud().find(numbered("func_btn_", tag));
                if (!button->isVisible()) continue;
                const Rect box = button->screenBounds();
                EXPECT_GE(box.size.width, window.leastButtonWidth) << tag;
                // The button's disc, without the picture's clear margins.
                const float scale = box.size.width / 60;
                // For a box 54 wide the scale is 0.9, which gives a disc 46.8 across, set in by
                // 3.6 from the left and 12.6 from below.
                discs.emplace_back(box.left() + 4 * scale, box.bottom() + 14 * scale, 52 * scale, 52 * scale);
                for (const Rect& other : frames) EXPECT_FALSE(discs.back().intersects(other)) << tag;
                // Leaves out the last entry, the disc just added, which would overlap itself.
                for (size_t before = 0; before + 1 < discs.size(); ++before)
                    EXPECT_FALSE(discs.back().intersects(discs[before])) << tag << " on " << before;
            }
            // The row reads as apart from the player's frame, not as one with it.
            EXPECT_GE(discs.back().left() - frame.right(), 16);
        }
    }
}
