// The stand-in's skills, spoken to without a socket.
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/skill_book.h"
#include "standin/modules/combat/training_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

constexpr int kLearnResult = 3202;
constexpr int kSpiritTalisman = 13;

class StandinTraining : public RealmTest<WorldModule, ItemsModule, CombatModule, TrainingModule> {
protected:
    // A new taoist, whose starter has been learned.
    StandinTraining() : RealmTest({.id = 7, .name = "Tester", .job = 2, .level = 5}, bakedFolders()) {
        realm.enter(player);
        // Levels count from zero here: 0 is what the messages below call LV.1, and 1 is LV.2.
        player.state<Training>().levels[kSpiritTalisman] = 0;
        link.sent.clear();
    }
    int level() { return player.state<Training>().levels.at(kSpiritTalisman); }
};

TEST_F(StandinTraining, TheStarterGrowsByItselfOnceTheLevelIsGainedWithThePointsHeld) {
    // The points are in hand before the first tick, so the role's level is all that differs
    // between the two ticks.
    player.state<Training>().points = 320;
    realm.tick(1);
    EXPECT_EQ(level(), 0) << "level 6 is needed for LV.2";
    // Nothing clears the link between the ticks, so this check also proves that the result read
    // further down came from the second one.
    EXPECT_TRUE(sent(kLearnResult).empty());

    // Written straight into the role, with no event to announce it, so the tick itself has to
    // notice the new level.
    player.role().level = 8;
    realm.tick(1);
    EXPECT_EQ(level(), 1) << "a level gained raises it, with no kill and no points coming in";
    const auto results = sent(kLearnResult);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().param1, kSpiritTalisman);
    EXPECT_EQ(results.front().param2, 1);
    EXPECT_EQ(player.state<Training>().points, 320) << "growing by itself costs no points";
}

}  // namespace
}  // namespace standin
