/*
 * Checks how a NetMgr turns its route table into registrations with the client and into calls of
 * its handlers. A plain route is registered with the client; forwarded and handed-on routes are
 * reached through another manager that passes the message along. The tests feed messages either
 * through the client or straight into handleMessage, then compare the ids that the handlers
 * recorded, the returned codes and the state of the busy indicator.
 */
#include "common/kit/net_mgr.h"

#include "common/loading/loading_mgr.h"
#include "net/net_client.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// Has one route of each kind, all leading to a handler that records the id and refuses the body,
// so one class shows both delivery and what follows a refusal.
struct PetMgr : NetMgr {
    PetMgr()
        : NetMgr({{7, &PetMgr::handle}, forwarded({8, &PetMgr::handle}), handedOn({10, &PetMgr::handle})}) {}

    int handle(const netMessage& message) {
        seen.push_back(message.id());
        return kBadBody;
    }

    std::vector<int> seen;
};

// A manager whose table alone names the messages that another manager receives for it.
struct PetKeeper : NetMgr {
    static PetKeeper* Inst() { return base::singleton<PetKeeper>(); }
    // Static, so that the table can be read without making the keeper.
    static std::vector<Route> routes() {
        return {{7, &PetKeeper::handle},
                forwarded({11, &PetKeeper::handle}),
                handedOn({12, &PetKeeper::handle}),
                handedOn({13, &PetKeeper::refuse})};
    }

    PetKeeper() : NetMgr(routes()) { made = true; }

    int handle(const netMessage& message) {
        seen.push_back(message.id());
        return kConsumed;
    }
    int refuse(const netMessage&) { return kBadBody; }

    static inline bool made = false;
    std::vector<int> seen;
};

// Has no routes of its own; it takes over 11, 12 and 13 from the keeper's table, but not the plain
// route 7.
struct PetForwarder : NetMgr {
    PetForwarder() { handOnTo<PetKeeper>(); }
};

class NetMgrTest : public GameTest {
protected:
    NetMgrTest() { server.connect(client, 42); }

    netClient client;
    PetMgr pets;
};

}  // namespace

TEST_F(NetMgrTest, RegistersItsOwnIdsOnce) {
    // Without a client the plain route answers -100 and its handler is not run. The forwarded one
    // runs and gives -2, and 9 has no route.
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 7})), -100);
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 8})), -2);
    EXPECT_EQ(pets.handleMessage(netMessage({.MsgId = 9})), -1);
    pets.SetNetClientPtr(&client);
    pets.SetNetClientPtr(&client);
    // Only 7 arrives, and once despite the double registration; the 8 in the list comes from the
    // direct call above.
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
        // Clears the wait that route 10 leaves behind, so that the next case starts from nothing.
        LoadingMgr::Inst()->DidLoading(true);
    }
    client.solveNetMessage(netMessage({.MsgId = 10}));
    EXPECT_THAT(pets.seen, ElementsAre(7, 8, 10)) << "a route handed on is not registered";
}

TEST_F(NetMgrTest, SendsWithTheSessionNumberOnceConnected) {
    // Sent without a client, this message is dropped and not kept for later.
    pets.SendMsg(5);
    pets.SetNetClientPtr(&client);
    pets.SendMsg(6, 1, 2, 3, 4, "text");
    EXPECT_THAT(server.next(6), FieldsAre(6, 1, 2, 3, 4, 42, "text"));
    EXPECT_FALSE(server.sent(5));
}

TEST_F(NetMgrTest, AForwarderReceivesWhatItsReceiverNamesAndMakesItOnlyForItsFirstMessage) {
    PetForwarder forwarder;
    forwarder.SetNetClientPtr(&client);
    // The flag is static and nothing here resets it, so this needs a process in which the keeper
    // has not been made yet.
    EXPECT_FALSE(PetKeeper::made);
    for (const int id : {11, 12}) client.solveNetMessage(netMessage({.MsgId = id}));
    EXPECT_THAT(PetKeeper::Inst()->seen, ElementsAre(11, 12));
    EXPECT_EQ(forwarder.handleMessage(netMessage({.MsgId = 7})), -1) << "a route that the receiver registers";
}

TEST_F(NetMgrTest, AForwarderEndsOneWaitAfterItsReceiverRefusesWhatItHandsOn) {
    PetForwarder forwarder;
    forwarder.SetNetClientPtr(&client);
    LoadingMgr::Inst()->SetLoading();
    // Two waits tell one end from two: if keeper and forwarder both ended one, none would be left.
    LoadingMgr::Inst()->SetLoading();
    client.solveNetMessage(netMessage({.MsgId = 13}));
    EXPECT_TRUE(game.isBusy()) << "one wait is left";
    LoadingMgr::Inst()->DidLoading();
    EXPECT_FALSE(game.isBusy()) << "the refusal ended the other";
}
