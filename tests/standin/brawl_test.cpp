// The stand-in's masked brawl, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/codec.h"
#include "realm_test.h"
#include "standin/modules/activity/activity_module.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/activity/runs_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/revival_module.h"
#include "standin/modules/guides/tracker_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

constexpr int kActivity = 5187, kScript = 942, kBrawlStateEvent = 3, kPkMode = 20040, kSay = 3030;

// Enters a level 40 hero into a realm with the modules the brawl draws on, then forgets the
// messages of entering. The helpers read either the scene or the messages sent since the last
// clearing.
class StandinBrawl
    : public RealmTest<WorldModule, NpcModule, CrowdModule, ItemsModule, CombatModule, RevivalModule,
                       TrackerModule, EscortModule, RunsModule, ActivityModule> {
protected:
    StandinBrawl() : RealmTest({.id = 7, .name = "Tester", .level = 40}, bakedFolders()) {
        realm.enter(player);
        link.sent.clear();
    }

    Scene scene() { return Scene(player); }
    // The PK chooser's chat command.
    void chooseMode(int mode) {
        // The mode travels as an encoded chat line, such as "@AttackMode,4", and not as a message
        // of its own.
        ask({.id = kSay, .body = Encode6BitBuf("@AttackMode," + std::to_string(mode))});
    }
    // Fighters are of the player kind, so the species tells them apart from the hero. The pointers
    // lead into the scene's own actors; ask again after a tick that may have removed or replaced
    // some.
    std::vector<Actor*> fighters() {
        std::vector<Actor*> found;
        for (auto& [id, actor] : scene().actors()) {
            if (actor.species && actor.isAlive()) found.push_back(&actor);
        }
        return found;
    }
    // The score and rank that the tracker reads when it asks.
    std::pair<int, int> standing() {
        const Request r = answer({.id = kActivity, .recog = 100}, kActivity);
        EXPECT_EQ(r.recog, 100);
        return {r.param2, r.param3};
    }
    // Holds only what the latest request brought, since asking forgets earlier messages: after
    // modes 4 and then 0 the test sees just 0.
    std::vector<int> pkModes() {
        std::vector<int> found;
        for (const Request& r : sent(kPkMode)) found.push_back(r.param1);
        return found;
    }
    std::vector<int> states() {
        std::vector<int> found;
        for (const Request& r : link.sent) {
            // Other script events share this message id, so all three fields are compared. The
            // state is 2 on joining and 0 when the brawl is over for the hero.
            if (r.id == kScript && r.recog == 1 && r.param1 == kBrawlStateEvent) found.push_back(r.param2);
        }
        return found;
    }
    void fell(Actor& fighter) {
        // The cap ends the loop if blows do no harm, so a broken fight fails the test instead of
        // hanging it.
        for (int blow = 0; blow < 100 && fighter.isAlive(); ++blow) {
            // The fighter may have moved since the last blow, so the hero is put next to it each
            // time. The target cell is packed with x in the low 16 bits and y above: 12, 40
            // becomes 12 + 40 * 65536 = 2621452.
            scene().self().cell = neighbour(fighter.cell, 4);
            realm.handle(player,
                         {.id = 3014, .recog = fighter.cell.x | fighter.cell.y << 16, .param3 = fighter.id});
            realm.tick(0.5F);
        }
        realm.tick(0.1F);
    }
};

TEST_F(StandinBrawl, TheHeroFightsMaskedFightersOnTheGroundAndEachKillScoresAPoint) {
    chooseMode(4);
    ASSERT_THAT(pkModes(), testing::ElementsAre(4));
    ask({.id = kActivity, .recog = 20, .param1 = 10, .param2 = 2});
    EXPECT_THAT(states(), testing::ElementsAre(2));
    EXPECT_THAT(pkModes(), testing::ElementsAre(0)) << "on its ground the role attacks anyone";
    EXPECT_EQ(scene().map().code, "C014") << "the brawl is fought on its ground, not in the town";
    EXPECT_TRUE(scene().map().activity);
    EXPECT_TRUE(fighters().empty()) << "no herds, and no fighters before the start";
    chooseMode(1);
    EXPECT_TRUE(pkModes().empty()) << "the brawl holds the role in its mode";

    // Standings asked for before the start, every five seconds as the tracker does, score nothing.
    for (int i = 0; i < 2; ++i) {
        realm.tick(5);
        EXPECT_EQ(standing(), std::make_pair(0, 0));
    }
    // The loop has used ten seconds, so this brings the wait to 15.5, just past the opening.
    realm.tick(5.5F);
    ASSERT_EQ(fighters().size(), 4U) << "the fight opens with 600 seconds left";
    for (const Actor* fighter : fighters()) {
        EXPECT_EQ(fighter->kind, ActorKind::Player);
        EXPECT_EQ(fighter->name, "Masked Fighter");
    }
    EXPECT_EQ(standing().first, 0);
    const Cell spawned = fighters().front()->cell;
    realm.tick(5);
    EXPECT_EQ(standing().first, 0) << "time alone scores nothing";
    EXPECT_LT(distance(fighters().front()->cell, scene().self().cell), distance(spawned, scene().self().cell))
        << "the fighters come for the role";

    const int moneyBefore = player.state<Stats>().battleMoney;
    // The list holds only the living, so fetching it again gives a different fighter the second
    // time.
    fell(*fighters().front());
    fell(*fighters().front());
    EXPECT_EQ(standing().first, 2);
    EXPECT_EQ(standing().second, 1);
    EXPECT_EQ(player.state<Stats>().battleMoney, moneyBefore) << "brawl kills are not the battlefield's";
    realm.tick(6);
    EXPECT_EQ(fighters().size(), 4U) << "felled fighters are replaced";

    const Request ranking = answer({.id = kActivity, .recog = 101}, kActivity);
    // In the ranking the score follows the name, here 2 for the two kills.
    EXPECT_THAT(ranking.decoded(), testing::HasSubstr("/Tester/2"));

    // Giving up takes the hero home, and no standing brings the tracker back.
    link.sent.clear();
    ask({.id = kActivity, .recog = 50, .param1 = 1});
    EXPECT_THAT(states(), testing::ElementsAre(0));
    EXPECT_THAT(pkModes(), testing::ElementsAre(4)) << "the role's own mode comes back";
    EXPECT_EQ(scene().map().code, "C001");
    // One last message closes the tracker, and asking for the standing afterwards brings no reply
    // that could open it again.
    EXPECT_TRUE(sent(kActivity).size() == 1U);
    EXPECT_TRUE(ask({.id = kActivity, .recog = 100}).empty());
}

TEST_F(StandinBrawl, TheBrawlEndsAtItsTimeOrWhenTheHeroLeavesItsGround) {
    // The number is the time left in seconds. At 30 it is already under the 600 at which fighting
    // opens, so there is no wait, and a tick of 31 runs past the end.
    realm.runCommand("brawl 30");
    EXPECT_EQ(fighters().size(), 4U) << "a brawl of less than ten minutes is open at once";
    link.sent.clear();
    realm.tick(31);
    EXPECT_THAT(states(), testing::ElementsAre(0));
    EXPECT_EQ(scene().map().code, "C001");

    realm.runCommand("brawl");
    auto& world = realm.module<WorldModule>();
    link.sent.clear();
    // Moves the hero through the world module, not through the brawl's own way out. The brawl has
    // to notice the change of map, end for the hero and not pull it back to the town.
    world.teleport(player, *world.findMap("C002"), {12, 40});
    EXPECT_THAT(states(), testing::ElementsAre(0));
    EXPECT_EQ(scene().map().code, "C002") << "it stays where it went";
    EXPECT_TRUE(ask({.id = kActivity, .recog = 100}).empty());
}

}  // namespace
}  // namespace standin
