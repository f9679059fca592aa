// The stand-in's caravan escort, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

// Drives a caravan escort from the console's "escort" command to its ends: arrival, destruction by
// the robbers, giving up and leaving the map. The tests look up the cart and the robbers in the
// live scene, move time on with realm.tick, and compare what the scene holds with the messages
// recorded in link.sent. That record gathers until it is cleared, so a test empties it before a
// stage whose states it wants to see alone.
constexpr int kEscortStateEvent = 5;

class StandinEscort : public RealmTest<WorldModule, ItemsModule, CombatModule, EscortModule> {
protected:
    StandinEscort() : RealmTest({.id = 7, .name = "Tester"}, bakedFolders()) {
        // Entering sends messages of its own, so the record is emptied after it and a test starts
        // from silence.
        realm.enter(player);
        link.sent.clear();
    }

    // Made anew at each call, while the pointers from cart() and robbers() are used after it is
    // gone, so the actors must live in something that outlasts the Scene.
    Scene scene() { return Scene(player); }
    // Looked up by name each time, because any tick may remove the cart; null means that the
    // hero's present scene has none.
    Actor* cart() {
        for (auto& [id, actor] : scene().actors()) {
            if (actor.name == "Escort Cart (Tester)") return &actor;
        }
        return nullptr;
    }
    std::vector<Actor*> robbers() {
        std::vector<Actor*> found;
        for (auto& [id, actor] : scene().actors()) {
            if (actor.species && actor.isAlive()) found.push_back(&actor);
        }
        return found;
    }
    // The escort states that the tracker was sent.
    std::vector<int> states() {
        std::vector<int> found;
        for (const Request& r : link.sent) {
            if (r.id == 942 && r.recog == 1 && r.param1 == kEscortStateEvent) found.push_back(r.param2);
        }
        return found;
    }
    // The hero keeps beside the cart while it walks, until the escort ends, robbers come if `tillRobbers`, or
    // `seconds` have passed.
    void escortFor(float seconds, bool tillRobbers = false) {
        // The hero is put beside the cart again before each quarter-second tick, so it never falls
        // back by more than one tick's walk; 60 seconds are at most 240 ticks. cart() is tested
        // first, since the body dereferences it.
        for (float t = 0; t < seconds && cart() && !(tillRobbers && !robbers().empty()); t += 0.25F) {
            scene().self().cell = neighbour(cart()->cell, 4);
            realm.tick(0.25F);
        }
    }
    int gold() { return player.state<Stats>().gold; }
};

TEST_F(StandinEscort, ACartWalksItsRoadPastTheRobbersToItsReward) {
    realm.runCommand("escort");
    ASSERT_NE(cart(), nullptr);
    // A copy, as the cart itself will move, lose health and vanish while its beginnings are still
    // compared.
    const Actor started = *cart();
    EXPECT_EQ(scene().map().code, "C002") << "robbers can be fought only out of town";
    EXPECT_LE(distance(started.cell, scene().self().cell), 6);
    EXPECT_THAT(states(), testing::ElementsAre(1));
    // Its health comes at once, so that the tracker's bar is full.
    const auto health = sent(31);
    ASSERT_EQ(health.size(), 1U);
    EXPECT_EQ(std::tie(health[0].recog, health[0].param1, health[0].param2),
              std::tie(started.id, started.hp, started.maxHp));
    // A second command during an escort must not bring a second cart; carts are counted by their
    // look, 11.
    realm.runCommand("escort");
    EXPECT_EQ(std::ranges::count_if(scene().actors(), [](auto& e) { return e.second.look == 11; }), 1);

    link.sent.clear();
    escortFor(60, true);
    // escortFor stops as soon as robbers are there, so these two seconds give them time to strike
    // the cart.
    realm.tick(2);
    ASSERT_NE(cart(), nullptr) << "the robbers hold it up";
    EXPECT_NE(cart()->cell, started.cell);
    EXPECT_FALSE(sent(11).empty());
    ASSERT_EQ(robbers().size(), 2U);
    ASSERT_FALSE(sent(31).empty());
    const int hurt = sent(31).back().param1;
    EXPECT_LT(hurt, started.maxHp);
    EXPECT_GT(hurt, 0);

    // Their health is set directly, without a fight, so that the exact gain of 5 gold checked
    // below is the escort's reward alone.
    for (Actor* robber : robbers()) robber->hp = 0;
    const int goldBefore = gold();
    link.sent.clear();
    EXPECT_EQ(EscortModule::escortsDone(player), 0);
    escortFor(60);
    EXPECT_EQ(cart(), nullptr);
    EXPECT_THAT(states(), testing::ElementsAre(0));
    EXPECT_EQ(EscortModule::escortsDone(player), 1) << "the center counts it";
    EXPECT_EQ(gold(), goldBefore + 5);
    EXPECT_EQ(Inventory(player).count(kHuntSeal), 2);
    const auto notices = sent(942);
    EXPECT_TRUE(std::ranges::any_of(notices, [](const Request& r) {
        return r.recog == 1300 && r.decoded().starts_with("The caravan has arrived.");
    }));
    EXPECT_FALSE(sent(30).empty()) << "the cart leaves the client's view";
}

TEST_F(StandinEscort, StrikesPassTheCartByAndRobbersCanDestroyIt) {
    realm.runCommand("escort");
    ASSERT_NE(cart(), nullptr);
    const int id = cart()->id;
    scene().self().cell = neighbour(cart()->cell, 4);
    // A plain attack and a skill on the cart, as auto-fight or a tap would send them.
    for (int strike : {3014, 3018}) {
        // The target cell is packed into one number, x in the low 16 bits and y above them: x 3
        // and y 2 give 3 + 2 * 65536 = 131075.
        realm.handle(player, {.id = strike, .recog = cart()->cell.x | cart()->cell.y << 16, .param3 = id});
    }
    realm.tick(3);
    ASSERT_NE(cart(), nullptr);
    EXPECT_EQ(cart()->hp, cart()->maxHp);

    escortFor(60, true);
    ASSERT_EQ(robbers().size(), 2U);
    const int goldBefore = gold();
    link.sent.clear();
    // The hero now stays where it is and leaves the robbers alone; 200 ticks of half a second
    // allow them 100 seconds, and the loop ends early once the cart is gone.
    for (int i = 0; i < 200 && cart(); ++i) realm.tick(0.5F);
    EXPECT_EQ(cart(), nullptr);
    // The client must be told of the health reaching 0, not just of the cart's disappearance.
    EXPECT_EQ(sent(31).back().param1, 0);
    EXPECT_THAT(states(), testing::ElementsAre(0));
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(EscortModule::escortsDone(player), 0) << "a lost cart is no escort done";
    EXPECT_TRUE(robbers().empty()) << "the robbers go with the cart";
}

TEST_F(StandinEscort, ContinueLeadsBackToTheWaitingCartAndGivingUpOrLeavingEndsIt) {
    realm.handle(player, {.id = 5187, .recog = 51, .param1 = 2});
    EXPECT_THAT(states(), testing::ElementsAre(0)) << "a stale tracker closes";

    realm.runCommand("escort");
    ASSERT_NE(cart(), nullptr);
    const Cell waiting = cart()->cell;
    EXPECT_EQ(distance(waiting, scene().self().cell), 3) << "in sight, and its nameplate clear of the hero's";
    realm.tick(5);
    EXPECT_EQ(cart()->cell, waiting) << "the cart waits to be joined";
    scene().self().cell = {waiting.x + 10, waiting.y};
    realm.tick(5);
    EXPECT_EQ(cart()->cell, waiting) << "the cart waits for its escort";
    link.sent.clear();
    // With a cart waiting, the same request that closed the stale tracker is answered with its own
    // param1 and with the cart's cell to walk to.
    realm.handle(player, {.id = 5187, .recog = 51, .param1 = 2});
    ASSERT_EQ(sent(5187).size(), 1U);
    EXPECT_EQ(sent(5187)[0].param1, 2);
    ASSERT_EQ(sent(20101).size(), 1U);
    EXPECT_EQ(std::tie(sent(20101)[0].param1, sent(20101)[0].param2), std::tie(waiting.x, waiting.y));
    // The walk comes within reach a few cells before it ends, and the cart is still there when it does.
    scene().self().cell = {waiting.x + 3, waiting.y};
    realm.tick(2);
    EXPECT_EQ(cart()->cell, waiting);
    // At three cells the hero has not joined and two seconds change nothing; on the cart's own
    // cell the same two seconds set it moving.
    scene().self().cell = waiting;
    realm.tick(2);
    EXPECT_NE(cart()->cell, waiting) << "joined, it sets out";

    link.sent.clear();
    realm.handle(player, {.id = 5187, .recog = 51, .param1 = 3});
    EXPECT_EQ(cart(), nullptr);
    EXPECT_THAT(states(), testing::ElementsAre(0));

    realm.runCommand("escort");
    ASSERT_NE(cart(), nullptr);
    link.sent.clear();
    // The escort belongs to map C002, so going to another map ends it just as giving up does.
    realm.runCommand("goto C001");
    EXPECT_EQ(cart(), nullptr);
    EXPECT_THAT(states(), testing::ElementsAre(0));
}

}  // namespace
}  // namespace standin
