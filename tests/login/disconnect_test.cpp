/*
 * Puts a player into the world and ends the connection in two ways, by closing the socket and by
 * message 954, expecting a one-button prompt even while the loading state is set; confirming leads
 * to a restart or a logout message to the host.
 */
#include "common/loading/loading_mgr.h"
#include "platform/host_bridge.h"
#include "support/game_test.h"
#include "world/targets/resurrection_mgr.h"

using Disconnect = GameTest;

TEST_F(Disconnect, AClosedSocketPromptsOnceAndRestarts) {
    enterWorldState();
    game.run(5.1f);
    EXPECT_EQ(server.takeAll(115).size(), 1u);

    // Neither may keep the tap from the prompt.
    LoadingMgr::Inst()->SetLoading();
    ResurrectionMgr::Inst()->CreateResurrectionLayer();
    server.close();
    EXPECT_TRUE(game.showsString(40022));
    // Its one answer has one button, in the middle of the box.
    EXPECT_FALSE(game.shows("btn_ret"));
    EXPECT_NEAR(game.find("btn_confirm")->screenBounds().center().x,
                game.find("hint_box")->screenBounds().center().x, 1);
    game.picture("connection_lost");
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
    // The second round shows that an answered prompt does not keep a later 954 from raising its
    // own.
    for (int prompt = 0; prompt < 2; ++prompt) {
        LoadingMgr::Inst()->SetLoading();
        server.send({.id = 954});
        EXPECT_TRUE(game.showsString(400220));
        EXPECT_FALSE(game.shows("btn_ret"));
        game.tap("btn_confirm");
    }
    EXPECT_EQ(logOuts, 2);
    // The observer holds a reference to the local logOuts, so it has to go before this function
    // returns.
    platform::HostBridge::Inst()->setObserver(nullptr);
}
