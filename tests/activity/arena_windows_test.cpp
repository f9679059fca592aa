// The arena's sign-up check, ready check, versus splash and result window, against a scripted server.
#include <fmt/format.h>

#include <algorithm>

#include "activity/center/activity_mgr.h"
#include "activity/pvp/pvp_is_meet_layer.h"
#include "activity/pvp/pvp_mgr.h"
#include "activity/pvp/pvp_vs_animation.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "net/net_message.h"
#include "support/world_test.h"

namespace {

// "name/job/sex/level/guild/leader/cloth/weapon/map/wing/"
std::string member(std::string_view name, int level, bool leads, int job = 0, int sex = 0) {
    // The closing slash lets members be joined by plain concatenation: ten fields make one member,
    // and the next name follows directly.
    return fmt::format("{}/{}/{}/{}/Dawnguard/{}/0/0/C015/0/", name, job, sex, level, leads ? 1 : 0);
}

TEST(ArenaDays, AreJoinedByTheIdeographicCommaAfterTheOpening) {
    activity::ArenaConditions conditions;
    // Without days the text is the bare opening, with no comma behind it.
    EXPECT_EQ(arenaDaysText(conditions), tr(30808));
    conditions.days = {3};
    EXPECT_EQ(arenaDaysText(conditions), tr(30808) + tr(30815, 3));
    conditions.days = {3, 6, 7};
    EXPECT_EQ(arenaDaysText(conditions),
              tr(30808) + tr(30815, 3) + "\u3001" + tr(30815, 6) + "\u3001" + tr(30815, 7));
}

// Brings the arena into the states the tests start from: conditions known, a team formed, the
// ready check open.
class ArenaWindows : public WorldTest {
protected:
    static PvpMgr& arena() { return *PvpMgr::Inst(); }

    // Days 3 and 6, teams of three from level 40.
    void sendConditions() {
        // After the days and the hours, the body carries the team size 3 in the fifth field and
        // the level 40 in the sixth.
        server.send({.id = 6116, .body = "x#3,6#21:00 - 22:00#2#3#40#5#2"});
        game.runUntil([] { return ActivityMgr::inst()->arenaConditions().teamSize == 3; });
    }
    // An empty text leaves the hero without a team. Callers go on to read the team at once, so the
    // message is given time to arrive.
    void sendTeam(const std::string& members) {
        server.send({.id = 667, .body = members});
        game.run(0.1f);
    }
    // Passes each sign-up check: the hero leads, there are three members and all are above level
    // 40. Jobs and sexes differ, so that icons can be told apart.
    void leadFullTeam() {
        sendTeam(member(kHeroName, 50, true) + member("Bo", 45, false, 1, 1) + member("Cy", 60, false, 2));
    }
    void openReadyCheck() {
        server.send({.id = 6107, .recog = 1});
        game.runUntil([this] { return game.shows("pvp_layer_ui"); });
    }
    std::string imageOf(const std::string& path) const { return game.find<engine::Image>(path)->imagePath(); }
};

TEST_F(ArenaWindows, TheSignUpCheckNamesTheFirstFailureOrSignsUp) {
    sendConditions();
    struct Case {
        const char* what;
        std::string team;
        std::string hint;
    };
    // The checks run in the order level, size, leader, and the first failure is the one named. Bo
    // at 39 in a team of two breaks both level and size, yet the level is reported. The first
    // figure of the size hint is the number missing: 1 with two members, 3 with none.
    const std::vector<Case> cases = {
        {"a member below the level, before the size", member(kHeroName, 50, true) + member("Bo", 39, false),
         tr(30801, "Bo", 40)},
        {"two of three", member(kHeroName, 50, true) + member("Bo", 45, false), tr(30802, 1, 3)},
        {"no team at all", "", tr(30802, 3, 3)},
        {"a full team that another leads",
         member("Bo", 45, true) + member(kHeroName, 50, false) + member("Cy", 60, false), tr(30812)},
    };
    for (const Case& check : cases) {
        sendTeam(check.team);
        arena().CreateIsMeetLayer();
        EXPECT_TRUE(game.runUntil([&] { return game.showsText(check.hint); }, 1)) << check.what;
        // A failed check must stop in the client and send no sign-up.
        EXPECT_FALSE(server.sent(5277)) << check.what;
    }
    leadFullTeam();
    arena().CreateIsMeetLayer();
    const auto signUp = server.next(5277);
    EXPECT_EQ(std::tie(signUp.recog, signUp.param1, signUp.body), std::make_tuple(0, 0, std::string()));
}

TEST_F(ArenaWindows, ARefusalListsTheDaysOfTheConditions) {
    // Sent before any conditions have arrived, so there are no days to list and the hint is the
    // opening alone.
    server.send({.id = 6107, .recog = -2});
    EXPECT_TRUE(game.runUntil([this] { return game.showsText(tr(30808)); }));
    sendConditions();
    const std::string days = tr(30808) + tr(30815, 3) + "\u3001" + tr(30815, 6);
    // Both refusals of the day give every day its figure, one line each; a day text without its figure would
    // be a bad format, which fails the test by itself.
    const auto lines = [this](const std::string& text) { return std::ranges::count(game.texts(), text); };
    for (const int refusal : {-2, -7}) {
        // The hint of the previous refusal may still be on the screen, so one more line is awaited
        // instead of any line.
        const auto before = lines(days);
        server.send({.id = 6107, .recog = refusal});
        EXPECT_TRUE(game.runUntil([&] { return lines(days) == before + 1; })) << refusal;
    }
}

TEST_F(ArenaWindows, TheReadyCheckShowsThePartyAndMarksWhoIsReady) {
    leadFullTeam();
    openReadyCheck();
    game.picture("arena_ready_check");
    // The icon is named by job and then sex: the hero is 0_0 and Bo, with job 1 and sex 1, is 1_1.
    EXPECT_EQ(imageOf("image_0"), uiImage("public_ui/role_icon/role_icon_0_0"));
    EXPECT_EQ(imageOf("image_1"), uiImage("public_ui/role_icon/role_icon_1_1"));
    EXPECT_EQ(game.textOf("name_2"), "Cy");
    // A party of three fills slots 0 to 2; the remaining two must hide picture, name, mark and
    // frame.
    for (const char* empty :
         {"image_3", "name_3", "state_3", "image_4", "name_4", "state_4", "slot_3", "slot_4"})
        EXPECT_FALSE(game.shows(empty)) << empty;
    // The party of three stands in the middle of the window.
    EXPECT_FLOAT_EQ(game.find("slot_1")->screenBounds().center().x,
                    game.find("pvp_layer_ui/Panel")->screenBounds().center().x);
    EXPECT_LT(game.find("slot_0")->screenBounds().right(), game.find("slot_1")->screenBounds().left());
    EXPECT_FALSE(game.shows("state_1"));
    EXPECT_FALSE(game.shows("prompt"));

    // Another member's name sets the mark in that member's slot only. The prompt belongs to the
    // hero's own name.
    server.send({.id = 6108, .recog = 1, .body = "Bo"});
    EXPECT_TRUE(game.shows("state_1"));
    EXPECT_EQ(imageOf("state_1"), uiImage("layers_ui/pvp_layer_ui/reading"));
    EXPECT_FALSE(game.shows("prompt"));
    server.send({.id = 6108, .recog = 1, .body = "Zed"});  // nobody of the party
    EXPECT_FALSE(game.shows("state_2"));
    EXPECT_FALSE(game.shows("prompt"));

    game.tap("pvp_layer_ui/prepare");
    // The tap sends the request and nothing more; mark and prompt appear once the server names the
    // hero.
    EXPECT_EQ(server.next(5278).recog, 0);
    server.send({.id = 6108, .recog = 1, .body = kHeroName});
    EXPECT_TRUE(game.shows("state_0"));
    EXPECT_TRUE(game.shows("prompt"));
    game.picture("arena_ready_marks");
    game.tap("pvp_layer_ui/close");
    // Closing is likewise only a request to decline.
    EXPECT_EQ(server.next(5280).body, "");
    EXPECT_TRUE(game.shows("pvp_layer_ui"));  // until the server closes it

    // The same message with recog 2 needs no name and closes the window.
    server.send({.id = 6108, .recog = 2});
    game.run(0.1f);
    EXPECT_FALSE(game.shows("pvp_layer_ui"));
}

// The ready check and the leave box stand in the middle of the screen, and on a window too low or too narrow
// for them shrink, so that their titles and crosses stay in sight. They follow the window.
TEST_F(ArenaWindows, TheBoxesLieWholeOnTheScreen) {
    leadFullTeam();
    // An ordinary size, a wide one, a low one, and one so low that the boxes have to shrink. The
    // lowest stands last because the loop leaves its boxes open.
    for (const auto& [width, height] : {std::pair{800, 600}, {2340, 1080}, {1280, 540}, {1280, 360}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        openReadyCheck();
        arena().CreatePromptLayer();
        game.run(0.1f);
        const engine::Rect screen = engine::stage::visibleRect();
        for (const char* box : {"pvp_layer_ui/Panel", "pvp_prompt_ui/Panel"}) {
            engine::Node* panel = game.find(box);
            ASSERT_TRUE(panel) << box;
            EXPECT_NEAR(panel->screenBounds().center().x, screen.center().x, 1) << box;
            // The title and the cross are among what stands out over its edges.
            std::vector<const engine::Node*> parts{panel};
            for (const auto& child : panel->children()) {
                // Hidden children may lie anywhere, as nobody sees them.
                if (child->isShown()) parts.push_back(child.get());
            }
            for (const engine::Node* part : parts) {
                const engine::Rect bounds = part->screenBounds();
                // Two opposite corners are enough for an upright rectangle.
                EXPECT_TRUE(screen.contains(bounds.at(0, 0)) && screen.contains(bounds.at(1, 1)))
                    << box << " " << part->name();
            }
        }
        game.picture(fmt::format("arena_boxes_{}x{}", width, height));
        // Leaves both boxes open, so that the resize after the loop tests whether an open box
        // follows the window back from its shrunken size.
        if (width == 1280 && height == 360) break;
        arena().ClosePromptLayer();
        server.send({.id = 6108, .recog = 2});
        // The old boxes must be gone before the next round, or it would measure them in place of
        // new ones.
        ASSERT_TRUE(
            game.runUntil([this] { return !game.shows("pvp_layer_ui") && !game.shows("pvp_prompt_ui"); }));
    }
    // Where the whole design area shows, the ready check's corner stands a fifth of the way into it.
    game.resize(1136, 640);
    // A fifth of 1136 by 640 is 227.2 by 128.
    EXPECT_EQ(game.find("pvp_layer_ui/Panel")->position(), engine::Vec2(1136 / 5.f, 640 / 5.f));
}

TEST_F(ArenaWindows, TheOwnNameShowsThePromptEvenOutsideTheParty) {
    // No team was sent, so the window opens with empty slots and the hero's name has no slot to
    // mark.
    openReadyCheck();
    for (const char* slot : {"image_0", "name_0", "state_0"}) EXPECT_FALSE(game.shows(slot)) << slot;
    server.send({.id = 6108, .recog = 1, .body = kHeroName});
    EXPECT_TRUE(game.shows("prompt"));
}

TEST_F(ArenaWindows, TheCountDownDeclinesOnceAfterItsLastSecondEvenWhenReady) {
    leadFullTeam();
    openReadyCheck();
    game.tap("pvp_layer_ui/prepare");
    EXPECT_EQ(server.next(5278).recog, 0);
    // The count starts at 30, so 29 is seen after one second and 0 after thirty. The decline goes
    // out a second later, with the 31st.
    game.run(1);
    EXPECT_EQ(game.textOf("pvp_layer_ui/prepare"), tr(30800) + "29s");
    game.run(29);
    EXPECT_EQ(game.textOf("pvp_layer_ui/prepare"), tr(30800) + "0s");
    EXPECT_FALSE(server.sent(5280));
    game.run(1);
    EXPECT_EQ(server.next(5280).recog, 0);
    // Long enough for a further full count, which shows that the decline is sent once. The window
    // stays, since closing it is up to the server.
    game.run(40);
    EXPECT_FALSE(server.sent(5280));
    EXPECT_TRUE(game.shows("pvp_layer_ui"));
}

TEST_F(ArenaWindows, ACancelClosesTheReadyCheckOnlyWithAReason) {
    openReadyCheck();
    // Without a name there is no reason to show, and the message leaves the window alone.
    server.send({.id = 6115, .recog = 2});
    game.run(0.1f);
    EXPECT_TRUE(game.shows("pvp_layer_ui"));
    server.send({.id = 6115, .recog = 2, .body = "Bo"});
    game.runUntil([this] { return game.showsText(tr(30813, "Bo")); });
    EXPECT_FALSE(game.shows("pvp_layer_ui"));
}

TEST_F(ArenaWindows, BadBodiesAreNotTakenAndARefusedNameListIsRefused) {
    // Calls the handler directly to see its return value. The message has no body: -1 means a body
    // was needed, -2 a refusal whose name list is missing, and 1 that the message was taken.
    const auto answer = [](int id, int recog) {
        netMessage message(id, 0, 0, 0, 0, recog);
        return arena().handleMessage(message);
    };
    EXPECT_EQ(answer(6108, 1), -1);
    EXPECT_EQ(answer(6113, 0), -1);
    EXPECT_EQ(answer(6115, 1), -1);
    EXPECT_EQ(answer(6107, -4), -2);
    // The same id as in the first check, but recog 2 needs no body.
    EXPECT_EQ(answer(6108, 2), 1);
}

TEST_F(ArenaWindows, TheSplashShowsBothSidesAndCountsDownInPictures) {
    leadFullTeam();
    // The body lists the opponents as job and name, and param1 gives the seconds. The hero's side
    // is not in it and comes from the team sent before.
    server.send({.id = 6113, .param1 = 7, .body = "0,Ann/1,Bo/2,Cy"});
    ASSERT_TRUE(game.shows("pvp_vsanimation_ui"));
    EXPECT_EQ(game.textOf("name_1_0"), kHeroName);
    EXPECT_EQ(game.textOf("name_1_2"), "Cy");
    EXPECT_FALSE(game.shows("name_1_3"));
    EXPECT_EQ(game.textOf("name_2_1"), "Bo");
    EXPECT_EQ(imageOf("jobs_2_2"), uiImage("layers_ui/pvp_layer_ui/jobs_2"));
    EXPECT_FALSE(game.shows("jobs_2_3"));
    game.picture("arena_versus");
    std::vector<std::string> counts;
    for (int second = 1; second < 7; ++second) {
        game.run(1);
        counts.push_back(imageOf("pvp_vsanimation_ui/timeout"));
    }
    const auto number = [](int n) { return uiImage(fmt::format("layers_ui/pvp_layer_ui/effect/num_{}", n)); };
    // The picture's number is one less than the seconds left: after the first of 7 seconds 6 are
    // left and num_5 shows, after the fifth 2 are left and num_1 shows. With one second left
    // num_11 is used in place of a zero.
    EXPECT_EQ(counts,
              (std::vector<std::string>{number(5), number(4), number(3), number(2), number(1), number(11)}));
    game.run(1);
    EXPECT_FALSE(game.shows("pvp_vsanimation_ui"));
}

TEST_F(ArenaWindows, AShortSplashClosesEarlyAndAFurtherListAddsOpponents) {
    server.send({.id = 6113, .param1 = 2, .body = "0,Ann"});
    game.run(1);
    EXPECT_EQ(imageOf("pvp_vsanimation_ui/timeout"), uiImage("layers_ui/pvp_layer_ui/effect/num_11"));
    game.run(1);
    EXPECT_FALSE(game.shows("pvp_vsanimation_ui"));

    // A count that starts at or below 1 closes on the first tick. For the lowest int, taking one
    // off first would overflow.
    for (const int seconds : {1, 0, INT32_MIN}) {
        server.send({.id = 6113, .param1 = seconds, .body = "0,Ann"});
        game.run(1);
        EXPECT_FALSE(game.shows("pvp_vsanimation_ui")) << seconds;
    }

    server.send({.id = 6113, .param1 = 5, .body = "0,P1/1,P2/2,P3/0,P4"});
    game.run(1);
    server.send({.id = 6113, .param1 = 5, .body = "1,P5/2,P6/0,P7"});
    // The second list is added to the first, 4 + 3, and P5 takes position 4, counted from 0.
    EXPECT_EQ(arena().versusSplash()->opponents().size(), 7u);
    EXPECT_EQ(game.textOf("name_2_4"), "P5");
    // By now 5.5 seconds have passed since the first list, so a count of 5 that had not been
    // restarted would have closed the splash.
    game.run(4.5f);  // the count began again
    EXPECT_TRUE(game.shows("pvp_vsanimation_ui"));
    game.run(1);
    EXPECT_FALSE(game.shows("pvp_vsanimation_ui"));
}

TEST_F(ArenaWindows, TheResultCountsDownAndClosesItself) {
    // Code 3 is the defeat, and param1 the seconds until the window closes.
    server.send({.id = 6112, .recog = 3, .param1 = 5});
    ASSERT_TRUE(game.shows("pvp_result_ui/faild"));
    EXPECT_FALSE(game.shows("pvp_result_ui/win"));
    EXPECT_FALSE(game.shows("pvp_result_ui/draw"));
    // The text changes at each full second and leaves out 0: at the fifth second the window closes
    // instead.
    for (const int left : {4, 3, 2, 1}) {
        game.run(1);
        EXPECT_EQ(game.textOf("faild/timer"), tr(30806) + fmt::format("{}s", left));
    }
    game.picture("arena_defeat");
    EXPECT_TRUE(game.shows("faild/top"));
    game.run(1);
    EXPECT_FALSE(game.shows("pvp_result_ui"));
    // A count from the lowest number closes as 0 does.
    server.send({.id = 6112, .recog = 3, .param1 = INT32_MIN});
    ASSERT_TRUE(game.shows("pvp_result_ui/faild"));
    game.run(1);
    EXPECT_FALSE(game.shows("pvp_result_ui"));
}

TEST_F(ArenaWindows, EachCodeShowsItsPanel) {
    struct Case {
        int code;
        const char* panel;
        std::string banner;
    };
    // Codes 2 and 4 share the win panel and differ in its banner. Code 9 matches no panel, and its
    // window must still close after its two seconds.
    const std::vector<Case> cases = {
        {1, "draw", ""},
        {2, "win", uiImage("layers_ui/pvp_layer_ui/effect/win")},
        {4, "win", uiImage("layers_ui/pvp_layer_ui/pvp_win_kong")},
        {9, nullptr, ""},
    };
    for (const Case& result : cases) {
        server.send({.id = 6112, .recog = result.code, .param1 = 2});
        for (const char* panel : {"win", "draw", "faild"}) {
            EXPECT_EQ(game.shows(std::string("pvp_result_ui/") + panel),
                      result.panel && std::string_view(panel) == result.panel)
                << result.code << " " << panel;
        }
        if (!result.banner.empty()) {
            // The panel and the picture inside it are both named win, so the picture is sought
            // among the panel's children.
            auto* win = game.find<engine::Widget>("pvp_result_ui/win");
            EXPECT_EQ(win->getChild<engine::Image>("win")->imagePath(), result.banner) << result.code;
        }
        if (result.code == 4) game.picture("arena_walkover");
        game.run(2);
        EXPECT_FALSE(game.shows("pvp_result_ui")) << result.code;
    }
}

TEST_F(ArenaWindows, InTheWaitingRoomTheResultShowsNoCountDown) {
    // The map has to be changed before the result arrives, because the window is built for the map
    // the hero stands on.
    changeMap("C015", {12, 16});
    server.send({.id = 6112, .recog = 2, .param1 = 3});
    ASSERT_TRUE(game.shows("pvp_result_ui/win"));
    game.run(1);
    EXPECT_FALSE(game.shows("win/timer"));
    EXPECT_FALSE(game.shows("win/top"));
    // The count is hidden but still runs: after 1 + 2 seconds the window closes as usual.
    game.run(2);
    EXPECT_FALSE(game.shows("pvp_result_ui"));
}

}  // namespace
