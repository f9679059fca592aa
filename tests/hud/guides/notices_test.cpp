/*
 * Checks the notices that the server pushes: red dots on the main buttons through message 953, and
 * tips, banners and a flourish through 942, told apart by recog. Dots stay lit until a later push
 * puts them out, whereas the others leave by themselves, so those tests move the clock to chosen
 * points of the animation.
 */
#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "common/windows/ui_node.h"
#include "hud/notices/main_bubble_push_mgr.h"
#include "support/world_test.h"

namespace {

using Notices = WorldTest;

TEST_F(Notices, PushesLightAndPutOutRedDots) {
    const auto& pushed = MainBubblePushMgr::inst()->pushedActivities();
    const auto isLit = [this](const std::string& button) { return game.shows(button + "/circle"); };
    server.send({.id = 953, .recog = 2, .body = "1"});
    EXPECT_FALSE(isLit("func_btn_6"));

    // The leading 1 adds the id=value pairs, which # separates. The second push names 5 again, and
    // the value 1 from the first one stays.
    server.send({.id = 953, .recog = 2, .body = "1;5=1#7=3"});
    server.send({.id = 953, .recog = 2, .body = "1;5=9"});
    EXPECT_EQ(pushed, (std::map<int, int>{{5, 1}, {7, 3}}));
    // A leading 0 removes the ids. Taking 5 away leaves 7, so the dot stays lit until that one is
    // gone as well.
    server.send({.id = 953, .recog = 2, .body = "0;5=0"});
    EXPECT_TRUE(isLit("func_btn_6"));
    server.send({.id = 953, .recog = 2, .body = "0;7=0"});
    EXPECT_FALSE(isLit("func_btn_6"));

    server.send({.id = 953, .recog = 1});
    EXPECT_FALSE(isLit("func_btn_5"));
    server.send({.id = 953, .recog = 1, .body = "98/99"});
    EXPECT_TRUE(isLit("func_btn_5"));
}

// Nobody waits for a push, so refusing one must not end the wait of another request.
TEST_F(Notices, RefusedPushEndsNoWait) {
    LoadingMgr::Inst()->SetLoading();
    server.send({.id = 953, .recog = 1});
    // Neither an empty body nor 1024 digits without a separator is a usable push.
    server.send({.id = 953, .recog = 2, .body = std::string(1024, '1')});
    EXPECT_TRUE(game.isBusy());
    LoadingMgr::Inst()->DidLoading();
    EXPECT_FALSE(game.isBusy());
}

TEST_F(Notices, IdlePlayerAsksForATipWhichSlidesInAndFades) {
    // The wait ends between 295 and 301 seconds without a touch.
    game.run(295);
    EXPECT_FALSE(server.sent(5285));
    game.run(6);
    EXPECT_EQ(server.next(5285).recog, 600);

    server.send({.id = 942, .recog = 1211, .body = "First tip"});
    game.run(4);
    ASSERT_TRUE(game.shows("bubble_msg_layer/txt"));
    // The pointer is held across both tips, so it relies on the second tip reusing the bubble of
    // the first. The new tip starts the slide again, which is why the height is above 0 once more.
    const engine::Node* bubble = game.find("bubble_msg_layer/txt")->parent();
    server.send({.id = 942, .recog = 1211, .body = "Second tip"});
    EXPECT_GT(bubble->position().y, 0);
    game.run(4);
    EXPECT_EQ(game.textOf("bubble_msg_layer"), "Second tip");
    EXPECT_EQ(bubble->position().y, 0);
    EXPECT_EQ(bubble->opacity(), 255);
    game.run(1.2f);
    EXPECT_EQ(bubble->opacity(), 0);
}

TEST_F(Notices, BannerAndFlourishShowOnceAndGo) {
    settle();
    server.send(
        {.id = 942, .recog = 1211, .body = "The Warehouse Keeper looks after what you cannot carry."});
    server.send({.id = 942, .recog = 888, .body = "First"});
    server.send({.id = 942, .recog = 888, .body = "Word of Aldric's deeds spreads through the realm!"});
    game.run(1.4f);
    EXPECT_FALSE(game.showsText("First"));
    EXPECT_TRUE(game.showsText("Word of"));
    game.picture("notices_banner");
    game.run(2);
    EXPECT_FALSE(game.showsText("Word of"));

    // This is a reference to the live list, so each size read below is the current one.
    const auto& hosted = UINode::Inst()->children();
    const size_t before = hosted.size();
    server.send({.id = 942, .recog = 800, .body = "x"});
    EXPECT_EQ(hosted.size(), before);
    server.send({.id = 942, .recog = 800, .param1 = 1, .body = "x"});
    game.run(1);
    // The second message arrives while the first flourish may still play; 0.8 seconds later there
    // is one node, not two.
    server.send({.id = 942, .recog = 800, .param1 = 1, .body = "x"});
    game.run(0.8f);
    EXPECT_EQ(hosted.size(), before + 1);
    game.picture("notices_task_finished");
    game.run(1);
    EXPECT_EQ(hosted.size(), before);
}

}  // namespace
