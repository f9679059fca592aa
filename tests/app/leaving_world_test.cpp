// The world state's teardown, in the middle of play.
#include "activity/instances/run_mgrs.h"
#include "common/hints/hint_mgr.h"
#include "common/messages/message_layer.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "net/net_client.h"
#include "support/test_items.h"
#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/monster_manager.h"
#include "world/actors/npc_manager.h"
#include "world/actors/player_manager.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"

using testing::IsEmpty;

namespace {

// Puts actors of four kinds around the hero, plays briefly and then changes the state to login in
// a single call, after which the tests ask the managers what they still hold.
class LeavingTheWorld : public WorldTest {
protected:
    // The actor manager finds every kind by the same sort of id, so these four have to differ from
    // one another and from the hero's.
    static constexpr int kPlayer = 20;
    static constexpr int kMonster = 30;
    static constexpr int kNpc = 40;
    static constexpr int kDrop = 50;

    // Leaves a step unconfirmed, a hit's number in the air, a hint on screen and the bag open.
    void playALittle() {
        addPlayer({.id = kPlayer, .cell = {25, 32}, .name = "Bree"});
        addMonster({.id = kMonster, .cell = {31, 35}, .name = "Goblin"});
        addNpc({.id = kNpc, .cell = {25, 35}, .name = "Merchant"});
        addDrop(kDrop, {27, 35});
        harness::fillBag(server, {{.id = 7, .type = 10, .count = 5}});
        tapCell({30, 33});
        // The walk has to yield steps here, which proves that the hero set off. They are confirmed
        // before the tap on the monster starts what is left open.
        ASSERT_THAT(confirmSteps(), testing::Not(IsEmpty()));
        tapActor(kMonster);
        server.send({.id = 31, .recog = kMonster, .param1 = 60, .param2 = 100, .param3 = 40});
        robotOperate::Inst()->EnableRobotRun(true);
        // Kept short, so that the hit's number and the hint are still showing when the world is
        // left.
        game.run(0.2f);
        showHint("Farewell");
        BagMgr::Inst()->CreateBagLayer();
        game.step();
    }

    // Tells the message layer by its type, among the direct children of the window host only.
    static bool hostHoldsMessages() {
        return std::ranges::any_of(UINode::Inst()->children(), [](const auto& child) {
            return dynamic_cast<MessageLayer*>(child.get());
        });
    }

    void leave() { ASSERT_EQ(gameStateMgr::Inst()->SetGameState(gameState::kLogin), 1); }
};

TEST_F(LeavingTheWorld, ForgetsWhatWasPlayedAndFallsSilent) {
    playALittle();
    server.send({.id = 942, .recog = 1600, .param2 = 0, .body = "1#0#60"});
    server.send({.id = 942, .recog = 1600, .param2 = 3, .body = "Whetstone#3"});
    // Checked before leaving as well, so that the same check afterwards cannot pass merely because
    // no message was ever there.
    ASSERT_TRUE(hostHoldsMessages());
    leave();
    // From here to the last check before the long run no step is taken, so the teardown has to be
    // complete when SetGameState returns.
    EXPECT_FALSE(ZgjdMgr::Inst()->GetTimerLayer());
    EXPECT_FALSE(ZgjdMgr::Inst()->GetResultLayer());

    EXPECT_FALSE(gameEnviroment::Inst()->connection()->IsConnected());
    EXPECT_FALSE(gamePlayerController::Inst()->mainPlayer());
    for (const int id : {kHeroId, kPlayer, kMonster, kNpc, kDrop})
        EXPECT_FALSE(actorManager::Inst()->GetActor(id)) << id;
    // The managers of each kind are asked too, since one could still hold an actor that the common
    // lookup no longer finds.
    EXPECT_THAT(playerManager::Inst()->FindPlayerInCurrViewField(true), IsEmpty());
    EXPECT_THAT(monsterManager::Inst()->FindMonsterInCurrViewField(false, false), IsEmpty());
    EXPECT_FALSE(npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Merchant", 0, 0));
    EXPECT_FALSE(dropItemManager::Inst()->FindDropItemById(kDrop));
    EXPECT_FALSE(playerItemController::Inst()->findBagItem(7));
    EXPECT_EQ(gameMapController::Inst()->currentMapCode(), "");
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
    EXPECT_FALSE(hostHoldsMessages());

    // Long enough for every timer of the world to come round.
    game.run(70);
    EXPECT_FALSE(game.showsString(40022));
    // The login screen still has to answer touches after all that time, and lead on to the
    // servers.
    game.tap("show_bg");
    EXPECT_TRUE(game.shows("server_list"));
}

TEST_F(LeavingTheWorld, CanBeUndoneByEnteringAgain) {
    playALittle();
    // Here the bag is closed first, while the test above leaves with it open.
    BagMgr::Inst()->CloseBagLayer();
    leave();
    game.run(1);

    enterTown();
    // The monster comes back under the id it had before, so one left over from the first stay
    // would meet it here.
    addMonster({.id = kMonster, .cell = {31, 35}, .name = "Goblin"});
    tapCell({26, 33});
    confirmSteps();
    // The hero walks to the tapped column again, so taps and confirmed steps work in the second
    // stay as in the first.
    EXPECT_EQ(heroCell().x, 26);
}

}  // namespace
