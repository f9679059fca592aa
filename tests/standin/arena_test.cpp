// The stand-in's team arena, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/activity/arena_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/revival_module.h"
#include "standin/modules/social/team_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

class StandinArena : public RealmTest<WorldModule, CombatModule, RevivalModule, TeamModule, ArenaModule> {
protected:
    StandinArena() : RealmTest({.id = 7, .name = "Tester"}, bakedFolders()) {
        realm.enter(player);
        realm.runCommand("arena party");
        link.sent.clear();
    }

    void ask(int id) { realm.handle(player, {.id = id}); }
    void tick(float seconds) { realm.tick(seconds); }
    // What came of this id since the last call, and forgets everything sent.
    std::vector<Request> take(int id) {
        std::vector<Request> found = sent(id);
        link.sent.clear();
        return found;
    }
    std::string map() { return Scene(player).map().code; }
};

TEST_F(StandinArena, APartyReadiesUpAndFightsThreeRounds) {
    ask(5277);
    ASSERT_EQ(take(6107).at(0).recog, 1);
    ask(5278);
    std::vector<std::string> marked{take(6108).at(0).decoded()};
    tick(1);
    marked.push_back(take(6108).at(0).decoded());
    tick(1);
    marked.push_back(take(6108).at(0).decoded());
    EXPECT_THAT(marked, testing::ElementsAre("Tester", "Seraphine", "Elowen"));
    tick(1);
    const auto all = link.sent;
    EXPECT_EQ(take(6108).at(0).recog, 2);
    EXPECT_EQ(map(), "C015");
    const auto rooms = std::ranges::find(all, 6110, &Request::id);
    ASSERT_NE(rooms, all.end());
    EXPECT_EQ(std::tie(rooms->recog, rooms->param1, rooms->param2, rooms->param3),
              std::make_tuple(0, 1, 3, 15));

    realm.runCommand("arena next");
    const Request versus = take(6113).at(0);
    EXPECT_EQ(std::make_tuple(versus.param1, versus.decoded()),
              std::make_tuple(7, std::string("0,Garrick/1,Elspeth/0,Brannoc")));
    tick(7);
    EXPECT_EQ(map(), "C014");
    // The opponents stand in the fight room as players in view.
    std::vector<std::string> shown;
    for (const auto& [id, actor] : Scene(player).actors()) {
        const bool told =
            std::ranges::any_of(link.sent, [&](const Request& r) { return r.id == 10 && r.recog == id; });
        if (actor.kind == ActorKind::Player && told) shown.push_back(actor.name);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Garrick", "Elspeth", "Brannoc"));
    EXPECT_EQ(take(6111).at(0).param2, 0);
    realm.runCommand("die");
    tick(1);
    EXPECT_EQ(take(6111).at(0).param2, 1);
    tick(1);
    EXPECT_TRUE(take(6111).empty());  // once a death
    realm.runCommand("arena result 2");
    const Request result = take(6112).at(0);
    EXPECT_EQ(std::tie(result.recog, result.param1), std::make_tuple(2, 5));
    tick(5);
    EXPECT_EQ(map(), "C015");
    EXPECT_EQ(take(6110).at(0).recog, 1);  // one win

    realm.runCommand("arena next");
    realm.runCommand("arena next");
    tick(45);
    EXPECT_EQ(take(6112).at(0).recog, 3);
    tick(5);
    realm.runCommand("arena next");  // the last round has no opponent
    EXPECT_EQ(take(6112).at(0).recog, 4);
    EXPECT_EQ(map(), "C015");
    tick(5);
    EXPECT_EQ(take(6114).size(), 1u);
    EXPECT_EQ(map(), "C001");
}

TEST_F(StandinArena, RefusalsDeclinesAndLeaving) {
    realm.runCommand("arena refuse -4");
    ask(5277);
    const Request refused = take(6107).at(0);
    EXPECT_EQ(refused.recog, -4);
    EXPECT_FALSE(refused.body.empty());
    realm.runCommand("arena refuse -5");
    ask(5277);
    const Request later = take(6107).at(0);
    EXPECT_EQ(std::tie(later.recog, later.param1), std::make_tuple(-5, 60));

    realm.runCommand("arena refuse 0");
    ask(5277);
    EXPECT_EQ(take(6107).at(0).recog, 1);
    ask(5280);
    const Request cancel = take(6115).at(0);
    EXPECT_EQ(std::make_tuple(cancel.recog, cancel.decoded()), std::make_tuple(1, std::string("Tester")));

    ask(5277);
    ask(5278);
    for (int second = 0; second < 3; ++second) tick(1);
    ASSERT_EQ(map(), "C015");
    ask(5281);
    EXPECT_EQ(map(), "C001");
    tick(30);
    EXPECT_TRUE(take(6113).empty());
}

// Going off by a way of its own, from the waiting room or the fight, is leaving: the role hears that the
// arena is over for it and is not fetched back.
TEST_F(StandinArena, ARoleThatGoesElsewhereHasLeft) {
    for (const bool fighting : {false, true}) {
        SCOPED_TRACE(fighting);
        ask(5277);
        ask(5278);
        for (int second = 0; second < 3; ++second) tick(1);
        ASSERT_EQ(map(), "C015");
        if (fighting) {
            realm.runCommand("arena next");
            tick(7);
            ASSERT_EQ(map(), "C014");
        }
        link.sent.clear();
        realm.runCommand("goto C002");
        EXPECT_EQ(take(6114).size(), 1u);
        for (int second = 0; second < 90; ++second) tick(1);
        EXPECT_EQ(map(), "C002");
        EXPECT_TRUE(sent(6110).empty() && sent(6111).empty() && sent(6112).empty() && sent(6114).empty());
    }
}

// The fight room is the battlefield's map, whose skeletons would draw the hero's auto-fight, which takes
// monsters only: in the arena it holds the two teams alone, and the battlefield keeps its herd.
class StandinArenaRoom
    : public RealmTest<WorldModule, CrowdModule, CombatModule, RevivalModule, TeamModule, ArenaModule> {
protected:
    StandinArenaRoom() : RealmTest({.id = 7, .name = "Tester"}, bakedFolders()) {
        realm.enter(player);
        realm.runCommand("arena party");
    }

    // The monsters and drops on the role's map.
    int herdsAndDrops() {
        return static_cast<int>(std::ranges::count_if(Scene(player).actors(), [](const auto& entry) {
            return entry.second.kind == ActorKind::Monster || entry.second.kind == ActorKind::Drop;
        }));
    }
};

TEST_F(StandinArenaRoom, TheFightRoomHoldsNoMonsters) {
    realm.runCommand("goto C014");
    ASSERT_GT(herdsAndDrops(), 0) << "the battlefield";
    realm.runCommand("goto C001");
    realm.handle(player, {.id = 5277});
    realm.handle(player, {.id = 5278});
    for (int step = 0; step < 4; ++step) realm.tick(1);  // the marks, then the waiting room
    ASSERT_EQ(Scene(player).map().code, "C015");
    realm.runCommand("arena next");
    realm.tick(7);
    ASSERT_EQ(Scene(player).map().code, "C014");
    EXPECT_EQ(herdsAndDrops(), 0) << "the fight room";

    realm.runCommand("goto C001");
    realm.runCommand("goto C014");
    EXPECT_GT(herdsAndDrops(), 0) << "the battlefield after the arena";
}

}  // namespace
}  // namespace standin
