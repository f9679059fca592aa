// The stand-in's world on the baked maps, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StandinWorld : public RealmTest<WorldModule, NpcModule, CrowdModule> {
protected:
    StandinWorld() : RealmTest({.id = 7, .name = "Tester"}, bakedFolders()) { realm.enter(player); }

    // The target cell travels as one number, x in the low 16 bits and y above them: (28, 31)
    // becomes 31 * 65536 + 28 = 2031644.
    void walk(int x, int y) { ask({.id = 3011, .recog = x | y << 16}); }
    std::vector<int> recogs(int id) const {
        std::vector<int> found;
        for (const Request& message : sent(id)) found.push_back(message.recog);
        return found;
    }
    const Map& map(std::string_view code) { return *realm.module<WorldModule>().findMap(std::string(code)); }
    // Built before the constructor body lets the player enter, and still used after a change of
    // map, so the tests need it to find its map through the player.
    Scene scene{player};
};

TEST_F(StandinWorld, EveryoneStandsOnOpenGround) {
    for (const MapRules& rules : mapRules())
        EXPECT_TRUE(map(rules.code).isWalkable(rules.start)) << rules.code;
    for (const Npc& npc : npcs()) EXPECT_TRUE(map(npc.map).isWalkable(npc.cell)) << npc.name;
    for (const Herd& herd : herds()) EXPECT_TRUE(map(herd.map).isWalkable(herd.centre)) << herd.species;
}

TEST_F(StandinWorld, EntryBringsMapHeroPropertiesAndTown) {
    EXPECT_EQ(sent(51).at(0).decoded(), "C001");
    EXPECT_THAT(recogs(50), ElementsAre(7));
    EXPECT_THAT(recogs(10), testing::IsSupersetOf({7, int(kElder), 800001, 800002}));
    for (const int id : {52, 54, 804, 20002}) EXPECT_EQ(sent(id).size(), 1U) << id;
}

TEST_F(StandinWorld, StepsIntoWallsOrAcrossGapsAreRefused) {
    realm.runCommand("goto C001 28 32");
    walk(28, 31);
    EXPECT_EQ(link.sent.at(0).body, "+GOOD");
    // From (28, 31), the first target is one cell away, the second skips over (28, 32), and the
    // third has the largest x that 16 bits hold. A refusal names the cell where the hero still
    // stands.
    for (const Cell target : {Cell{28, 30}, Cell{28, 33}, Cell{65535, 31}}) {
        walk(target.x, target.y);
        EXPECT_EQ(link.sent.at(0).body, "+FAIL");
        EXPECT_EQ((Cell{sent(28).at(0).param1, sent(28).at(0).param2}), (Cell{28, 31}));
    }
}

TEST_F(StandinWorld, APortalLeadsToJustInsideTheWayBack) {
    // Starts one cell beside the portal, so that a single step leads through it.
    realm.runCommand("goto C001 49 36");
    walk(50, 36);
    const Request change = sent(634).at(0);
    EXPECT_EQ(change.decoded(), "C002");
    EXPECT_EQ((Cell{change.param1, change.param2}), (Cell{9, 40}));
    EXPECT_EQ(sent(633).size(), 1U);
    EXPECT_EQ(scene.find(kElder), nullptr);
    EXPECT_THAT(recogs(10), Contains(int(kWoodcutter)));
}

TEST_F(StandinWorld, TheSafeAreaIsNotLeftTwice) {
    EXPECT_THAT(recogs(6096), ElementsAre(0));
    // Entry's own 0 is cleared, or it would head the list. The three moves then give two messages:
    // 1 on leaving C001, nothing between C002 and C003, and 0 on coming back.
    link.sent.clear();
    for (const char* code : {"C002", "C003", "C001"})
        realm.module<WorldModule>().teleport(player, map(code), map(code).start);
    EXPECT_THAT(recogs(6096), ElementsAre(1, 0));
}

TEST_F(StandinWorld, OnlyActorsInViewAreHeardOf) {
    link.sent.clear();
    realm.runCommand("goto C002 24 40");
    for (int tick = 0; tick < 600; ++tick) realm.tick(0.1F);
    // Replays the messages as a client would: 10 adds an actor, 30 removes it and 11 moves it. A
    // second 10 with no 30 between, or a 30 or 11 for an unknown actor, fails.
    std::set<int> known;
    for (const Request& message : link.sent) {
        if (message.id == 10) {
            EXPECT_TRUE(known.insert(message.recog).second);
        }
        if (message.id == 30) {
            EXPECT_EQ(known.erase(message.recog), 1U);
        }
        if (message.id != 11) continue;
        EXPECT_TRUE(known.contains(message.recog));
        EXPECT_TRUE(scene.map().isWalkable({message.param1, message.param2}));
    }
    // Enough moves must have come for the checks above to mean something. The bound on known
    // actors shows that distant ones stay unannounced: with 30 on the map, at most 19 may be
    // known.
    EXPECT_GT(sent(11).size(), 20U);
    EXPECT_LT(known.size(), scene.actors().size() * 2 / 3);
}

TEST_F(StandinWorld, ADropIsTakenOnlyFromItsCellAndWithTheCollectorsConsent) {
    const int id = scene.add({.kind = ActorKind::Drop, .name = "Gold Coins", .cell = {28, 34}}).id;
    bool hasRoom = true;
    // The flag is captured by reference, so flipping it changes the answer without a new
    // collector. The refused try must leave the drop in place, since the third one takes it.
    realm.module<WorldModule>().setCollector([&](Player&, const Actor&) { return hasRoom; });
    const auto pickUp = [&] {
        ask({.id = 1001, .param1 = 28, .param2 = 34});
        return recogs(611);
    };
    EXPECT_THAT(pickUp(), ElementsAre());
    walk(28, 34);
    hasRoom = false;
    EXPECT_THAT(pickUp(), ElementsAre());
    hasRoom = true;
    EXPECT_THAT(pickUp(), ElementsAre(id));
}

TEST_F(StandinWorld, AnNpcGreetsUnlessASpeakerAnswers) {
    auto& npcModule = realm.module<NpcModule>();
    bool hasTask = false;
    // The result decides: false lets the NPC's own greeting through, true holds it back. The later
    // size check shows that no greeting follows the speaker's words.
    npcModule.onTalk(kElder, [&](Player& listener) {
        if (hasTask) npcModule.say(listener, kElder, "A task!");
        return hasTask;
    });
    ask({.id = 1010, .recog = kElder});
    EXPECT_THAT(sent(643).at(0).decoded(), HasSubstr("Elder Rowan$Txt|Welcome"));
    hasTask = true;
    ask({.id = 1010, .recog = kElder});
    ASSERT_EQ(sent(643).size(), 1U);
    EXPECT_THAT(sent(643)[0].decoded(), HasSubstr("A task!"));
}

TEST_F(StandinWorld, ExperienceCarriesOverSeveralLevels) {
    link.sent.clear();
    // The 265 points pay 100 for the first level and 160 for the second, which leaves 5. Both
    // levels share a single message 52.
    gainExperience(player, 100 + 160 + 5);
    EXPECT_EQ(player.role().level, 3);
    EXPECT_EQ(sent(52).size(), 1U);
    EXPECT_THAT(recogs(44), ElementsAre(5));
}

}  // namespace
}  // namespace standin
