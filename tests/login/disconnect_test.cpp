#include "common/loading/loading_mgr.h"
#include "platform/host_bridge.h"
#include "support/game_test.h"

using Disconnect = GameTest;

TEST_F(Disconnect, AClosedSocketPromptsOnceAndRestarts) {
    enterWorldState();
    game.run(5.1f);
    EXPECT_EQ(server.takeAll(115).size(), 1u);

    LoadingMgr::Inst()->SetLoading();
    server.close();
    EXPECT_TRUE(game.showsString(40022));
    game.tap("btn_confirm");
    game.run(1);
    EXPECT_EQ(game.restarts(), 1);
    EXPECT_FALSE(game.showsString(40022));
}

TEST_F(Disconnect, EveryLoginElsewherePromptsAndLogsOut) {
    enterWorldState();
    int logOuts = 0;
    platform::HostBridge::Inst()->setObserver(
        [&](const platform::HostMessage& message) { logOuts += message.name == "accountLoginOut"; });
    for (const char* button : {"btn_confirm", "btn_ret"}) {
        server.send({.id = 954});
        EXPECT_TRUE(game.showsString(400220));
        game.tap(button);
    }
    EXPECT_EQ(logOuts, 2);
    platform::HostBridge::Inst()->setObserver(nullptr);
}
