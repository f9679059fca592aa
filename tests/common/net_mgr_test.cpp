#include "common/kit/net_mgr.h"

#include "common/loading/loading_mgr.h"
#include "net/net_client.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

struct PetMgr : NetMgr {
    PetMgr()
        : NetMgr({{7, &PetMgr::handle}, forwarded({8, &PetMgr::handle}), handedOn({10, &PetMgr::handle})}) {}

    int handle(const netMessage& message) {
        seen.push_back(message.id());
        return kBadBody;
    }

    std::vector<int> seen;
};

class NetMgrTest : public GameTest {
protected:
    NetMgrTest() { server.connect(client, 42); }

    netClient client;
    PetMgr pets;
};

}  // namespace

TEST_F(NetMgrTest, RegistersItsOwnIdsOnce) {
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 7})), -100);
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 8})), -2);
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 9})), -1);
    pets.SetNetClientPtr(&client);
    pets.SetNetClientPtr(&client);
    for (const int id : {7, 8}) client.solveNetMessage(netMessage({.MsgId = id}));
    EXPECT_THAT(pets.seen, ElementsAre(8, 7));
}

TEST_F(NetMgrTest, ABadAnswerEndsTheBusyIndicator) {
    pets.SetNetClientPtr(&client);
    LoadingMgr::Inst()->SetLoading();
    pets.handleMessage(netMessage({.MsgId = 7}));
    EXPECT_FALSE(game.isBusy());
}

TEST_F(NetMgrTest, OnlyARouteThatIsHandedOnLeavesTheWaitToItsForwarder) {
    const std::pair<int, bool> cases[] = {{7, false}, {8, false}, {10, true}};
    pets.SetNetClientPtr(&client);
    for (const auto& [id, stillBusy] : cases) {
        LoadingMgr::Inst()->SetLoading();
        EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = id})), -2) << id;
        EXPECT_EQ(game.isBusy(), stillBusy) << id;
        LoadingMgr::Inst()->DidLoading(true);
    }
    client.solveNetMessage(netMessage({.MsgId = 10}));
    EXPECT_THAT(pets.seen, ElementsAre(7, 8, 10)) << "a route handed on is not registered";
}

TEST_F(NetMgrTest, SendsWithTheSessionNumberOnceConnected) {
    pets.SendMsg(5);
    pets.SetNetClientPtr(&client);
    pets.SendMsg(6, 1, 2, 3, 4, "text");
    EXPECT_THAT(server.next(6), FieldsAre(6, 1, 2, 3, 4, 42, "text"));
    EXPECT_FALSE(server.sent(5));
}
