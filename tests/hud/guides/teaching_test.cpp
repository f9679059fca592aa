#include <functional>
#include <string_view>

#include "engine/events.h"
#include "engine/io/settings.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teaching/start_play_mgr.h"
#include "hud/teaching/teach_controller.h"
#include "shop/vip/vip_mgr.h"
#include "support/scene_query.h"
#include "support/world_test.h"

namespace {

class Teaching : public WorldTest {
protected:
    static constexpr engine::Vec2 kInside{450, 350};
    static constexpr engine::Vec2 kOutside{750, 300};

    void SetUp() override {
        game.writeFile("android/zhcn/data_config/teach_config.txt",
                       "2,1,400,300,100,100,3,0,First,1,450,400,0,0,Title,11\n"
                       "2,2,400,300,100,100,1,0,Second,1,450,400,0,0,Title,11\n"
                       "7,1,400,300,100,100,1,0,Hold,1,450,400,0,0,Title,12\n"
                       "7,2,400,300,100,100,1,0,Held,1,450,400,0,0,Title,12\n");
        enterTown();
        engine::events::listen(listener_, "skill_state",
                               [this](const std::any& value) { skillsWork = std::any_cast<bool>(value); });
    }

    static TeachController& teacher() { return *TeachController::Inst(); }

    void accept(int mission) {
        teacher().activateOneTeach(mission, 1);
        game.run(1.1f);
    }

    void hold(float seconds) {
        game.pressAt(kInside);
        game.run(seconds);
        game.release();
    }

    bool skillsWork = true;

private:
    base::Watchable listener_;
};

TEST_F(Teaching, OnlyTouchesInsideTheFrameCount) {
    teacher().activateOneTeach(11, 2);
    accept(99);
    EXPECT_FALSE(teacher().isTeaching());

    accept(11);
    server.clear();
    game.tapAt(kOutside);
    game.drag(kOutside, kInside);
    game.run(1);
    EXPECT_EQ(heroCell(), kStart);
    EXPECT_EQ(game.textOf("hint_text"), "First");

    game.tapAt(kInside);
    EXPECT_EQ(game.textOf("hint_text"), "Second");
    game.tapAt(kInside);
    EXPECT_FALSE(teacher().isTeaching());
    EXPECT_TRUE(teacher().checkIsCompleted(2));
}

TEST_F(Teaching, BreakStartsOverAndSkipIsRemembered) {
    accept(11);
    accept(11);
    game.tapAt(kInside);
    teacher().breakTeach();
    EXPECT_FALSE(game.shows("teach_frame"));
    game.run(1.1f);
    EXPECT_EQ(game.textOf("hint_text"), "First");

    game.tap("teach_skip");
    accept(11);
    EXPECT_FALSE(teacher().isTeaching());
    EXPECT_TRUE(teacher().checkIsCompleted(2));
}

TEST_F(Teaching, TheWholeScreenShowsUntilTheLessonAndItsWindowAreGone) {
    const auto isCropped = [] { return engine::stage::visibleRect().size != engine::stage::designSize(); };
    game.resize(1024, 768);
    accept(11);
    EXPECT_FALSE(isCropped());
    // The step's control opens a window, as a lesson's controls do.
    game.pressAt(kInside);
    MissionMgr::Inst()->CreateMissionLayer();
    game.release();
    EXPECT_EQ(game.textOf("hint_text"), "Second");
    game.tap("teach_skip");
    game.step(2);
    EXPECT_FALSE(isCropped());
    MissionMgr::Inst()->CloseMissionLayer();
    EXPECT_TRUE(isCropped());
}

// A window that the lesson did not open would hide what it points at, and the lesson would keep the player
// from closing the window: a modal one, and a pop-up that lets the touches beside it through.
TEST_F(Teaching, AnotherWindowPutsTheLessonOffUntilTheScreenIsClear) {
    const struct {
        std::function<void()> open;
        std::string_view close;
    } windows[] = {
        {[] { VipMgr::Inst()->CreateFirstRechargeLayer(); }, "first_recharge_layer/close_btn"},
        {[] { GameLeaderMgr::Inst()->CreateLevelLeaderLayer(); }, "level_leader/btn_close"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.close);
        window.open();
        accept(11);
        EXPECT_FALSE(teacher().isTeaching());
        game.tap(window.close);
        game.run(1.1f);
        EXPECT_EQ(game.textOf("hint_text"), "First");

        window.open();
        EXPECT_FALSE(game.shows("teach_frame"));
        game.tap(window.close);
        game.run(1.1f);
        EXPECT_EQ(game.textOf("hint_text"), "First");
        teacher().breakTeach();
    }
}

// The chat window lies over the left of the main screen and takes the touches there, so a lesson waits for
// it.
TEST_F(Teaching, TheChatWindowPutsTheLessonOffUntilItCloses) {
    game.tap("main_ui_5/btn_3");
    game.run(0.5f);
    ASSERT_TRUE(game.shows("chat_view"));
    accept(11);
    game.run(2);
    EXPECT_FALSE(teacher().isTeaching());
    EXPECT_FALSE(game.shows("teach_frame"));
    game.tap("btn_mgr_1");
    game.run(1.5f);
    EXPECT_FALSE(game.shows("chat_view"));
    EXPECT_EQ(game.textOf("hint_text"), "First");
}

// An NPC's window breaks the lesson off. The walk that the lesson paused is over, as its goal may be what the
// window has just dealt with, and the walks after it start, also the one that the restarted lesson holds up.
TEST_F(Teaching, AnNpcWindowEndsTheLessonsHoldOnTheWalk) {
    const auto autoFind = [this](int x, int y) {
        server.send({.id = 20101, .param1 = x, .param2 = y, .body = "C001"});
    };
    autoFind(45, 36);
    accept(11);
    ASSERT_TRUE(teacher().isTeaching());
    const Cell held = heroCell();
    ASSERT_NE(held, Cell(45, 36));
    server.send(
        {.id = 643, .recog = 501, .param1 = 3, .body = "Elder/Talk to the elder|Gold Coins:200$Txt|Thanks."});
    EXPECT_FALSE(teacher().isTeaching());
    game.tap("Panel/close");
    EXPECT_FALSE(MissionMgr::Inst()->isWalking());
    EXPECT_EQ(heroCell(), held);

    autoFind(31, 35);
    EXPECT_TRUE(MissionMgr::Inst()->isWalking());
    game.run(1.1f);
    ASSERT_EQ(game.textOf("hint_text"), "First");
    game.tap("teach_skip");
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(31, 35));
}

TEST_F(Teaching, HeldStepNeedsASecondAndAlwaysFreesTheSkills) {
    accept(12);
    hold(0.5f);
    game.run(2);
    EXPECT_EQ(game.textOf("hint_text"), "Hold");
    EXPECT_FALSE(skillsWork);
    teacher().breakTeach();
    EXPECT_TRUE(skillsWork);

    game.run(1.1f);
    hold(1.4f);
    EXPECT_EQ(game.textOf("hint_text"), "Held");
    EXPECT_TRUE(skillsWork);
}

TEST_F(Teaching, StartScreenGreetsOnlyTheNewRoleAndOnlyOnce) {
    StartPlayMgr::inst()->setStartPlayRoleName("Somebody");
    sendProperties();
    EXPECT_FALSE(game.shows("start_play_layer"));

    StartPlayMgr::inst()->setStartPlayRoleName(kHeroName);
    sendProperties();
    game.tap("start_play_layer/btn");
    sendProperties();
    EXPECT_FALSE(game.shows("start_play_layer"));
    EXPECT_EQ(engine::settings::getString("StartPlayRoleName", "unset"), "");
}

}  // namespace

// The Skip of a lesson stands in the middle of the top edge, clear of a window's title and of the target
// frame's close button.
TEST_F(Teaching, SkipKeepsClearOfTitlesAndTheTargetFrame) {
    addMonster({.id = 7, .cell = {31, 35}, .name = "Goblin"});
    tapActor(7);
    accept(11);
    game.pressAt(kInside);
    MissionMgr::Inst()->CreateMissionLayer();
    game.release();
    game.step(2);
    game.picture("lesson_over_a_window");
    const engine::Rect skip = game.find("teach_skip")->screenBounds();
    EXPECT_NEAR(skip.center().x, 568, 1);
    const auto titles = harness::query::byText([](std::string_view text) { return text == "Quest Log"; },
                                               game.find("mission_ui"));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_FALSE(skip.intersects(titles.front()->screenBounds()));
    EXPECT_FALSE(skip.intersects(game.find("main_ui_10/btn_cancel")->screenBounds()));
}
