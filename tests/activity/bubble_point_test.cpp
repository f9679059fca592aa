/*
 * Follows bubble time from the server's message to the panel, the closing summary and the confirm
 * box. Message 3200 opens the panel with recog 1 and ends the mode with recog 2, while 3201
 * resumes a mode that is already under way. Time is either handed straight to
 * UpdateBubblePointTimer or left to the game's clock. The confirm box depends on the hero's level
 * and on whether the mode is running, so the tests that continue from it set these up first.
 */
#include "activity/bubble_point/bubble_point_data.h"
#include "activity/bubble_point/bubble_point_mrg.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "hud/main/main_item_mgr.h"
#include "support/host_log.h"
#include "support/world_test.h"

namespace {

class BubblePoint : public WorldTest {
protected:
    static BubblePointMrg& bubble() { return *BubblePointMrg::Inst(); }
};

TEST_F(BubblePoint, TheTablesAreLookedUpByLevel) {
    // Both files must be in place before load reads them. Level 7 stands twice, with 7 and then
    // 100, and the comment row must not disturb the rows after it.
    game.writeFile("android/zhcn/data_config/player_exp.txt", "// level, experience\n7,7\n8,9\n7,100\n");
    game.writeFile("android/zhcn/data_config/player_vip.txt", "0,2,6\n3,5,12\n");
    BubblePointData tables;
    tables.load();
    EXPECT_EQ(tables.FindExpByLevel(7), 7);  // the first row of a level
    EXPECT_EQ(tables.FindExpByLevel(9), 0);
    EXPECT_EQ(tables.FindVipByLevel(3), 12);
    // Level 4 finds nothing, although it lies between the 3 and the 5 of the last row: the first
    // column has to match exactly, and the third is the value.
    EXPECT_EQ(tables.FindVipByLevel(4), 0);
}

TEST_F(BubblePoint, ThePanelCountsTimeExperienceAndRewards) {
    setLevel(7);
    server.send({.id = 3200, .recog = 1});
    ASSERT_TRUE(game.shows("bubble_point_layer"));
    // 95 seconds hold one whole minute, so the timer shows 0 hours and 1 minute, and the reward
    // count is still 0.
    bubble().UpdateBubblePointTimer(95);
    EXPECT_EQ(game.textOf("bubble_point_layer/timer"), tr(30600, 0, 1));
    EXPECT_EQ(game.textOf("bubble_point_layer/exp"), "63");
    EXPECT_EQ(game.textOf("bubble_point_layer/ceiling_number"), tr(30602, 0));
    bubble().UpdateBubblePointTimer(1800);
    EXPECT_EQ(game.textOf("bubble_point_layer/ceiling_number"), tr(30602, 3));
    // The count stops at the ceiling, however long the mode goes on.
    bubble().UpdateBubblePointTimer(6000);
    EXPECT_EQ(game.textOf("bubble_point_layer/ceiling_number"), tr(30602, bubble().ceiling()));

    game.tap("bubble_point_layer/get");
    const auto end = server.next(5273);
    EXPECT_EQ(std::tuple(end.recog, end.param1), std::tuple(2, 0));
    // The summary takes its values in the opposite order: param2, the 630, comes before param1,
    // the 3.
    server.send({.id = 3200, .recog = 2, .param1 = 3, .param2 = 630});
    EXPECT_FALSE(game.shows("bubble_point_layer"));
    EXPECT_TRUE(game.showsText(tr(30610, 630, 3)));
    // It takes whatever it is offered.
    EXPECT_EQ(bubble().handleMessage(netMessage(3202, 0, 0, 0, 0, 0)), 1);
}

TEST_F(BubblePoint, ThePanelSlidesOutAndBack) {
    server.send({.id = 3200, .recog = 1});
    auto* panel = game.find("bubble_point_layer")->parent();  // the layer that slides
    const float home = panel->position().x;
    game.tap("tick_r");
    game.run(0.4f);
    EXPECT_LT(panel->position().x, home - 200);
    EXPECT_FALSE(game.shows("tick_r"));
    game.tap("tick_l");
    game.run(0.4f);
    EXPECT_FLOAT_EQ(panel->position().x, home);
    EXPECT_TRUE(game.shows("tick_r"));
}

TEST_F(BubblePoint, TheConfirmOffersToStayFromLevel60) {
    // Both sides of the limit are tried: at 59 the button just closes the box, at 60 it also sends
    // 5186.
    setLevel(59);
    bubble().CretaeBubblePointConfirm();
    EXPECT_EQ(game.textOf("bubble_point_confirm/miasu"), tr(30607));
    game.tap("bubble_point_confirm/goon");
    EXPECT_FALSE(game.shows("bubble_point_confirm"));
    EXPECT_FALSE(server.sent(5186));

    setLevel(60);
    bubble().CretaeBubblePointConfirm();
    EXPECT_EQ(game.textOf("bubble_point_confirm/miasu"), tr(30606));
    game.tap("bubble_point_confirm/goon");
    EXPECT_EQ(server.next(5186).recog, 1);
    EXPECT_FALSE(game.shows("bubble_point_confirm"));
}

// Staying is asked for only outside bubble time; a resumed one counts on from the server's seconds.
TEST_F(BubblePoint, AResumedModeCountsOnAndNeedsNoStay) {
    setLevel(60);
    server.send({.id = 3201, .recog = 3599});
    ASSERT_TRUE(game.shows("bubble_point_layer"));
    // One tick takes 3599 seconds to 3600, which turns the timer to 1 hour and 0 minutes.
    game.run(1.05f);
    EXPECT_EQ(game.textOf("bubble_point_layer/timer"), tr(30600, 1, 0));
    EXPECT_TRUE(mainItemMgr::Inst()->GetBubblePointState());

    bubble().CretaeBubblePointConfirm();
    game.tap("bubble_point_confirm/goon");
    EXPECT_FALSE(game.shows("bubble_point_confirm"));
    EXPECT_FALSE(server.sent(5186));
}

TEST_F(BubblePoint, ChangingRoleLeavesForTheRoleList) {
    // Has to exist before the tap, so that the restart asked of the host is recorded in it.
    harness::HostLog host;
    bubble().CretaeBubblePointConfirm();
    game.tap("bubble_point_confirm/exit");
    EXPECT_EQ(host["restartGame"].size(), 1u);
    EXPECT_TRUE(engine::settings::getBool("switch_role"));
    EXPECT_FALSE(game.shows("bubble_point_confirm"));
}

}  // namespace
