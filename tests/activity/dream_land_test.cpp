/*
 * Checks the dream land instance from its message bodies to the layers they open. Message 942 with
 * recog 1500 drives it: param1 1 opens or refreshes the left panel, and param1 2 shows the result.
 * The player leaves through the panel's question box or the result's button, and both answer with
 * 5285 and close the panel. DreamLandMgr holds the layers, so the fixture closes them after each
 * test. The last tests resize the window and check where the cross, the panel and their neighbours
 * end up.
 */
#include <gtest/gtest.h>

#include "activity/instances/dream_land_layers.h"
#include "activity/instances/dream_land_mgr.h"
#include "common/tables/string_table.h"
#include "engine/scene/stage.h"
#include "engine/ui/widget.h"
#include "hud/missions/mission_mgr.h"
#include "support/world_test.h"

namespace {

using namespace dream_land;

// The fields are split at colons as map, kills and total. A body that stops early leaves the
// remaining numbers at 0, and a negative time is raised to 0.
TEST(DreamLandBodies, ReadFieldsAndMissingOnesAsZeroOrEmpty) {
    const LeftInfo full = parseLeftInfo("Cave:3:20");
    EXPECT_EQ(std::tie(full.map, full.kills, full.total), std::make_tuple("Cave", 3, 20));
    const LeftInfo cut = parseLeftInfo("Cave");
    EXPECT_EQ(std::tie(cut.kills, cut.total), std::make_tuple(0, 0));
    const ResultInfo result = parseResult("10:3725");
    EXPECT_EQ(std::tie(result.first, result.seconds, result.third), std::make_tuple(10, 3725, 0));
    EXPECT_EQ(parseResult("10:-5:2").seconds, 0);
    // 3725 = 1 * 3600 + 2 * 60 + 5, and the parts are not padded to two digits.
    EXPECT_EQ(clockText(3725), "1:2:5");
    EXPECT_EQ(clockText(59), "0:0:59");
}

class DreamLand : public WorldTest {
protected:
    static constexpr const char* kPanel = "magic_land_activity_left_panel";

    // The manager is a singleton and outlives the test, so a layer left open would still be held
    // by it in the next one. The layers are closed first, while the world they stand in is still
    // there.
    void TearDown() override {
        DreamLandMgr::inst()->CloseDreamLandResultLayer();
        DreamLandMgr::inst()->CloseDreamLandExitLayer();
        DreamLandMgr::inst()->CloseDreamLandLeftLayer();
        WorldTest::TearDown();
    }
    void sendPanel(const std::string& body) {
        server.send({.id = 942, .recog = 1500, .param1 = 1, .body = body});
    }
};

TEST_F(DreamLand, ThePanelCountsKillsAndAutoFightIsForVips) {
    sendPanel("Cave:3:20");
    ASSERT_TRUE(game.shows(kPanel));
    EXPECT_EQ(game.textOf(std::string(kPanel) + "/info"), tr(40400, "Cave"));
    EXPECT_EQ(game.textOf(std::string(kPanel) + "/killNum"), "3");
    EXPECT_EQ(game.textOf(std::string(kPanel) + "/totalNum"), "/20");
    EXPECT_TRUE(DreamLandMgr::inst()->IsInDreamLand());
    game.picture("dream_land_panel");

    // A second message refreshes the one panel.
    sendPanel("Cave:4:20");
    // The count must be exactly one: a second panel laid over the first could show the right
    // numbers and go unnoticed.
    EXPECT_EQ(game.findAll(kPanel).size(), 1u);
    EXPECT_EQ(game.textOf(std::string(kPanel) + "/killNum"), "4");

    // The answer follows the panel's visibility, not just its existence: hidden but still open
    // counts as being outside.
    DreamLandMgr::inst()->leftLayer()->setVisible(false);
    EXPECT_FALSE(DreamLandMgr::inst()->IsInDreamLand());
    DreamLandMgr::inst()->leftLayer()->setVisible(true);

    EXPECT_FALSE(DreamLandMgr::inst()->CanUseGuaJi());
    game.tap("func_btn_8");
    EXPECT_TRUE(game.showsText(tr(40404)));
    // One VIP level is enough to turn the answer from false to true.
    hero.vipLevel = 1;
    sendProperties();
    EXPECT_TRUE(DreamLandMgr::inst()->CanUseGuaJi());

    // An empty or oversized body changes nothing.
    sendPanel("");
    // Read as a body, a row of sevens without a colon would be a map name with 0 kills. The count
    // staying at 4 shows that the message was dropped before it reached the panel.
    sendPanel(std::string(1024, '7'));
    EXPECT_EQ(game.textOf(std::string(kPanel) + "/killNum"), "4");
}

TEST_F(DreamLand, TheLeaveBoxAsksAndTheResultLeaves) {
    sendPanel("Cave:3:20");
    game.tap(std::string(kPanel) + "/close");
    ASSERT_TRUE(game.shows("hlsy_activity_exit_panel"));
    EXPECT_EQ(game.textOf("hlsy_activity_exit_panel/TextYS"), tr(31106));
    // Confirm stands left of cancel, as in every other box.
    const auto across = [this](const char* name) {
        return game.find<engine::Widget>(std::string("hlsy_activity_exit_panel/") + name)
            ->screenBounds()
            .center()
            .x;
    };
    EXPECT_LT(across("button_yes"), across("button_no"));
    game.tap("hlsy_activity_exit_panel/button_no");
    EXPECT_FALSE(game.shows("hlsy_activity_exit_panel"));
    // The cross is the second way to decline. Both ways are then checked together for having sent
    // nothing.
    game.tap(std::string(kPanel) + "/close");
    game.tap("hlsy_activity_exit_panel/close");
    EXPECT_FALSE(game.shows("hlsy_activity_exit_panel"));
    EXPECT_TRUE(game.shows(kPanel));
    EXPECT_FALSE(server.sent(5285));

    game.tap(std::string(kPanel) + "/close");
    // The answer carries the recog and param1 of the panel's message. Both layers are gone before
    // the server has replied, so leaving does not wait for it.
    game.tap("hlsy_activity_exit_panel/button_yes");
    const auto leave = server.next(5285);
    EXPECT_EQ(std::tuple(leave.recog, leave.param1), std::tuple(1500, 1));
    EXPECT_FALSE(game.shows(kPanel));
    EXPECT_FALSE(game.shows("hlsy_activity_exit_panel"));

    // Leaving closed the panel, so it is opened again for the result to appear with it.
    sendPanel("Cave:3:20");
    server.send({.id = 942, .recog = 1500, .param1 = 2, .body = "10:3725:5"});
    ASSERT_TRUE(game.shows("magic_land_activity_result_panel"));
    // The body "10:3725:5" fills the three lines in turn, with its middle field shown as a clock.
    EXPECT_EQ(game.textOf("hlsy_text1"), tr(40401, 10));
    EXPECT_EQ(game.textOf("hlsy_text2"), tr(40402, "1:2:5"));
    EXPECT_EQ(game.textOf("hlsy_text3"), tr(40403, 5));
    game.picture("dream_land_result");
    // Its close closes it alone, and sends nothing; its button leaves.
    game.tap("magic_land_activity_result_panel/close");
    EXPECT_FALSE(game.shows("magic_land_activity_result_panel"));
    EXPECT_EQ(DreamLandMgr::inst()->resultLayer(), nullptr);
    EXPECT_TRUE(game.shows(kPanel));
    EXPECT_FALSE(server.sent(5285));
    // The cross dismissed the result, so it has to be sent again before its button can be tried.
    server.send({.id = 942, .recog = 1500, .param1 = 2, .body = "10:3725:5"});
    game.tap("magic_land_activity_result_panel/btn");
    const auto leave2 = server.next(5285);
    EXPECT_EQ(std::tuple(leave2.recog, leave2.param1), std::tuple(1500, 1));
    EXPECT_FALSE(game.shows(kPanel));
    EXPECT_FALSE(game.shows("magic_land_activity_result_panel"));
}

// Players reported that a tap on the result's cross opened the map under it and left the result unanswerable.
// The cross takes the whole of its square, in a window of the design's shape and in a cropped one, and a
// result over the map that a tap beside it opened still leaves.
TEST_F(DreamLand, TheResultsCrossTakesItsWholeSquareAndItsLeaveWorksOverTheMap) {
    constexpr const char* kResult = "magic_land_activity_result_panel";
    const auto sendResult = [this] {
        server.send({.id = 942, .recog = 1500, .param1 = 2, .body = "10:3725:5"});
    };
    sendPanel("Cave:3:20");
    for (const auto& [width, height] : {std::pair{1136, 640}, {1280, 800}}) {
        game.resize(width, height);
        sendResult();
        // The bounds are copied once per window size, because the first tap closes the result and
        // takes the widget with it.
        const engine::Rect cross = game.find<engine::Widget>(std::string(kResult) + "/close")->screenBounds();
        // The corners are taken 3% inside the edges, so that rounding can't put a tap outside the
        // square.
        constexpr float kIn = 0.03f, kOut = 0.97f;
        for (const engine::Vec2 corner :
             {cross.at(kIn, kIn), cross.at(kOut, kIn), cross.at(kIn, kOut), cross.at(kOut, kOut)}) {
            SCOPED_TRACE(testing::Message()
                         << width << "x" << height << " at " << corner.x << "," << corner.y);
            // Brings the result back after the previous corner's tap closed it.
            sendResult();
            game.tapAt(corner);
            EXPECT_FALSE(game.shows(kResult));
            // A tap that slipped past the cross would land on the map's touch area and open the
            // map.
            EXPECT_FALSE(game.shows("small_map_layer"));
        }
    }
    EXPECT_FALSE(server.sent(5285));

    sendResult();
    // Opens the map while the result is still up, so the button below has to work with both on the
    // screen.
    game.tap("small_map_touch");
    ASSERT_TRUE(game.shows("small_map_layer"));
    game.tap(std::string(kResult) + "/btn");
    const auto leave = server.next(5285);
    EXPECT_EQ(std::tuple(leave.recog, leave.param1), std::tuple(1500, 1));
    EXPECT_FALSE(game.shows(kResult));
}

TEST_F(DreamLand, ThePanelStandsAtTheLeftEdgeOfWhatANarrowWindowShows) {
    game.resize(1024, 768);
    sendPanel("Cave:3:20");
    const engine::Rect shown = engine::stage::visibleRect();
    // Makes sure of the test's premise: if the window cropped nothing, the left edge would be 0
    // and the checks below would prove little.
    ASSERT_GT(shown.origin.x, 0);
    auto* info = game.find<engine::Widget>(std::string(kPanel) + "/info");
    ASSERT_NE(info, nullptr);
    EXPECT_GE(info->screenBounds().origin.x, shown.origin.x);
    EXPECT_FLOAT_EQ(DreamLandMgr::inst()->leftLayer()->position().x, shown.origin.x);
    // The panel stays open through this resize, so it must move with the window and not just be
    // placed well when created.
    game.resize(1136, 640);
    EXPECT_FLOAT_EQ(DreamLandMgr::inst()->leftLayer()->position().x, 0);
}

// On a low window it shrinks with the main screen, between the player's frame and the joystick.
TEST_F(DreamLand, ThePanelKeepsBetweenThePlayersFrameAndTheJoystick) {
    sendPanel("Cave:3:20");
    // Starts at the design's size, then tries a wide window and two low ones; at 1280x360 there is
    // the least height to share.
    for (const auto& [width, height] : {std::pair{1136, 640}, {2340, 1080}, {1280, 540}, {1280, 360}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        // Gives the layout a few frames to settle before it is measured.
        game.run(0.1f);
        const engine::Rect shown = engine::stage::visibleRect();
        const engine::Rect panel = game.find(std::string(kPanel) + "/image_bg")->screenBounds();
        // Two opposite corners inside the visible area mean that the whole upright rectangle is
        // inside.
        EXPECT_TRUE(shown.contains(panel.at(0, 0)) && shown.contains(panel.at(1, 1)));
        for (const char* other : {"main_ui_0", "button_state", "gamepad_bg"})
            EXPECT_FALSE(panel.intersects(game.find(other)->screenBounds())) << other;
    }
    game.picture("dream_land_panel_1280x360");
}

}  // namespace
