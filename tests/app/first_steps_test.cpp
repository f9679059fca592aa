#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "engine/ui/list_view.h"
#include "hud/teaching/teach_controller.h"
#include "items/cell/goods_item.h"
#include "support/scene_query.h"
#include "support/standin_test.h"
#include "world/scene/scene_graph.h"

namespace {

struct Newcomer {
    int job;
    int windowWidth;
    int windowHeight;
};

class FirstSteps : public StandinTest, public testing::WithParamInterface<Newcomer> {
protected:
    // The map's pictures come over HTTP, which game time would outrun.
    void awaitGround() {
        game.waitFor([] { return !sceneGraph::Inst()->mapNode()->childByTag(1)->children().empty(); });
    }

    // Does what the game asks for, and nothing else, until the overlay comes up.
    bool playUntilTaught() {
        for (int halfSeconds = 0; halfSeconds < 400; ++halfSeconds) {
            if (game.shows("teach_frame")) return true;
            if (game.shows("appect")) {
                game.tap("appect");
            } else if (game.shows("public_panel/panel_0/btn")) {
                game.tapAt(game.find("public_panel/panel_0/btn")->screenBounds().center());
            }
            game.run(0.5f);
            awaitGround();
        }
        game.picture("first_steps_stuck");
        return false;
    }

    void expectFramed(const std::string& control) {
        const engine::Node* frame = game.find("teach_frame");
        const engine::Node* framed = game.find(control);
        ASSERT_TRUE(frame && framed) << game.dump();
        // Of the tracker the first entry is meant, and of the skills the first that is not self-taught.
        if (const auto* list = game.find<engine::ListView>(control))
            framed = list->item(control == "view_0" ? 0 : 1);
        EXPECT_TRUE(frame->screenBounds().contains(framed->screenBounds().center()));
        EXPECT_TRUE(framed->hitTest(frame->screenBounds().center()));
    }
};

INSTANTIATE_TEST_SUITE_P(EachJobAndShape, FirstSteps,
                         testing::Values(Newcomer{0, 1136, 640}, Newcomer{1, 1024, 768},
                                         Newcomer{2, 1260, 540}, Newcomer{0, 1280, 360},
                                         Newcomer{1, 800, 600}),
                         [](const auto& test) {
                             return fmt::format("Job{}_{}x{}", test.param.job, test.param.windowWidth,
                                                test.param.windowHeight);
                         });

TEST_P(FirstSteps, EveryTeachingPointsAtItsControl) {
    struct Lesson {
        int type;
        std::vector<std::string> controls;
    };
    const std::vector<Lesson> lessons{
        {0, {"view_0"}},
        {1, {"func_touch_rect", "tools_btn_1", "bag_layer_layout/button_close"}},
        {3, {"small_map_touch", "small_map_layer/button_close"}},
        {4, {"func_touch_rect", "tools_btn_2", "listview", "learing", "close"}},
        {7, {"skill_button_0", "skillfastpanel/skill_btn2", "maskPanel"}},
        {5, {"func_touch_rect", "tools_btn_0", "role_layer/button_close"}},
        {10, {"func_btn_7", "transfer/close"}},
    };

    reachWorldAsNewRole(GetParam().job);
    game.resize(GetParam().windowWidth, GetParam().windowHeight);
    game.run(0.25f);
    game.picture(fmt::format("start_screen_{}", GetParam().job));
    game.tap("start_play_layer/btn");

    for (const auto& [type, controls] : lessons) {
        ASSERT_TRUE(playUntilTaught()) << "type " << type;
        for (size_t step = 0; step < controls.size(); ++step) {
            SCOPED_TRACE(controls[step]);
            game.run(1.5f);
            game.picture(fmt::format("teaching_{}x{}_{}_{}", GetParam().windowWidth, GetParam().windowHeight,
                                     type, step));
            ASSERT_NO_FATAL_FAILURE(expectFramed(controls[step]));
            // The arrow points at the control without hiding the bag's items or any words from the player it
            // teaches.
            const engine::Node* arrowNode = game.find("teach_arrow");
            const engine::Rect arrow = arrowNode->screenBounds();
            if (engine::Node* bag = game.find("bag_layer_layout")) {
                for (const engine::Node* node : harness::query::shownNodes(bag)) {
                    if (!dynamic_cast<const GoodsItem*>(node)) continue;
                    EXPECT_FALSE(arrow.intersects(node->screenBounds())) << "cell " << node->tag();
                }
            }
            // Nor the words of the window it points into, beside those of the control itself.
            const engine::Node* framed = game.find(controls[step]);
            for (const engine::Node* node : harness::query::shownNodes(sceneGraph::Inst()->windowLayer())) {
                const auto words = harness::query::ownText(*node);
                if (!words || words->empty() || harness::query::isInside(*node, *arrowNode->parent()) ||
                    harness::query::isInside(*node, *framed))
                    continue;
                EXPECT_FALSE(arrow.intersects(node->screenBounds())) << "\"" << *words << "\"";
            }
            // Nor does it lie on a button of the function menu beside the control, which it would seem to
            // point at.
            engine::Node* screen = game.find("main_layer");
            for (const engine::Node* node : harness::query::shownNodes(screen)) {
                if (harness::query::isInside(*framed, *screen) && node->name().starts_with("func_btn_") &&
                    node != framed) {
                    EXPECT_FALSE(arrow.intersects(node->screenBounds())) << node->name();
                }
            }
            game.pressAt(game.find("teach_frame")->screenBounds().center());
            if (type == 7 && step == 0) game.run(1.3f);
            game.release();
        }
        EXPECT_TRUE(TeachController::Inst()->checkIsCompleted(type));
        game.step(2);
        EXPECT_EQ(engine::stage::fitPolicy(), engine::FitPolicy::NoBorder);
    }
}

using FirstLesson = StandinTest;

// A tooltip looked at in the first task box and closed by a touch beside it leaves nothing on the screen that
// would keep the lessons waiting for ever.
TEST_F(FirstLesson, StartsAfterARewardsTooltipWasLookedAt) {
    reachWorldAsNewRole(0);
    game.tap("start_play_layer/btn");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("appect"); }, 60));
    game.tap("reward_2");  // the potions
    ASSERT_TRUE(game.shows("trade_item_tip"));
    const engine::Rect text = game.find("npc_describe")->screenBounds();
    game.tapAt({text.left() + 10, text.center().y});
    ASSERT_FALSE(game.shows("trade_item_tip"));

    game.tap("appect");
    EXPECT_TRUE(game.runUntil([&] { return game.shows("teach_frame"); }));
}

using SampleScripts = StandinTest;

TEST_F(SampleScripts, GreetTheVeteranAndRunABrawl) {
    reachWorld();
    EXPECT_TRUE(game.runUntil([this] { return game.showsText("Hold a skill button"); }));
    EXPECT_TRUE(game.shows("func_btn_6/circle"));
    EXPECT_FALSE(game.shows("unlock_effect_layer"));

    engine::Node* shownTracker = game.find("main_mission");
    ASSERT_TRUE(shownTracker);
    const engine::Ref<engine::Node> missions = shownTracker->ref();
    standin.runCommand("brawl");
    // Before its start a brawl has scored nothing, and the hero stands unranked.
    ASSERT_TRUE(game.runUntil([this] { return game.shows("score_valve") && game.shows("rank_valve"); }));
    game.run(6);
    EXPECT_EQ(game.textOf("score_valve"), "0");
    EXPECT_EQ(game.textOf("rank_valve"), "Unranked");
    // The mission tracker stays on the brawl's ground, slid wholly off the screen, which is why it is no
    // longer found among what the screen shows.
    EXPECT_TRUE(missions->isShown());
    EXPECT_LE(missions->screenBounds().right(), engine::stage::visibleRect().left());
    EXPECT_FALSE(game.shows("main_mission"));
    game.tap("giveup_btn");
    game.tap("btn_confirm");
    game.run(6);
    EXPECT_FALSE(game.shows("main_activity_layer"));
}

}  // namespace
