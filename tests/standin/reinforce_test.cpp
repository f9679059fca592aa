// The stand-in's reinforcement, spoken to without a socket.
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/items/reinforce_module.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

class StandinReinforce : public RealmTest<WorldModule, ItemsModule, ReinforceModule> {
protected:
    StandinReinforce()
        : RealmTest({.id = 7, .name = "Tester", .level = 72, .veteran = true}, bakedFolders()) {
        realm.enter(player);
    }

    Item& weapon() { return player.state<Belongings>().worn.at(1); }
    Stats& stats() { return player.state<Stats>(); }
};

// Taps quicker than the answers send the level that the piece had; only its next level is served. The
// others are plain failures, since the piece can still be reinforced, and cost nothing.
TEST_F(StandinReinforce, OnlyThePiecesNextLevelIsServedAndPaidFor) {
    ASSERT_EQ(weapon().level, 6);
    const int id = weapon().id, gold = stats().gold, ingots = stats().ingots;
    const struct {
        const char* what;
        int level;
    } refused[] = {{"its own level", 6}, {"one it has passed", 3}, {"one beyond the next", 8}};
    for (const auto& [what, level] : refused) {
        const Request answer = this->answer({.id = 5084, .recog = id, .param1 = 7, .param2 = level}, 5088);
        EXPECT_EQ(answer.recog, -1) << what;
        EXPECT_EQ(std::tuple(weapon().level, stats().gold, stats().ingots), std::tuple(6, gold, ingots))
            << what;
    }

    // Protected, so that it succeeds: 2000 x 7 x 7 gold and 20 x 7 ingots.
    const Request protectedTap{.id = 5084, .recog = id, .param1 = 7, .param2 = 7, .param3 = 1};
    EXPECT_EQ(this->answer(protectedTap, 5087).id, 5087);
    EXPECT_EQ(std::tuple(weapon().level, stats().gold, stats().ingots),
              std::tuple(7, gold - 98000, ingots - 140));
    EXPECT_EQ(this->answer(protectedTap, 5088).recog, -1) << "the same tap again";
    EXPECT_EQ(std::tuple(weapon().level, stats().gold, stats().ingots),
              std::tuple(7, gold - 98000, ingots - 140));
}

// What cannot be reinforced any further, or not at all, is told so, whatever level is asked for.
TEST_F(StandinReinforce, APieceAtTheTopOrNoneIsNotReinforceable) {
    weapon().level = 12;
    const int id = weapon().id, gold = stats().gold;
    const struct {
        const char* what;
        int id, level;
    } refused[] = {{"the next level", id, 13}, {"the level it has", id, 12}, {"no such piece", id + 1000, 1}};
    for (const auto& [what, item, level] : refused) {
        EXPECT_EQ(this->answer({.id = 5084, .recog = item, .param1 = 7, .param2 = level}, 5088).recog, -2)
            << what;
    }
    EXPECT_EQ(std::tuple(weapon().level, stats().gold), std::tuple(12, gold));
}

}  // namespace
}  // namespace standin
