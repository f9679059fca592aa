// The stand-in's rewards for the day's activity points, spoken to without a socket.
#include <gtest/gtest.h>

#include <tuple>

#include "realm_test.h"
#include "standin/modules/activity/activity_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

constexpr int kActivity = 5187, kTask = 20;

class StandinProgress : public RealmTest<WorldModule, NpcModule, ItemsModule, CombatModule, ActivityModule> {
protected:
    // The ready-made role has 45 points: the steps of 20 and 40 are reached, those of 60 and 100 not.
    StandinProgress() : RealmTest({.id = 7, .name = "Tester", .level = 72, .veteran = true}, bakedFolders()) {
        realm.enter(player);
    }

    std::string take(int step) {
        return answer({.id = kActivity, .recog = kTask, .param2 = step}, kActivity).decoded();
    }
    std::tuple<int, int, int> purse() {
        const Stats& stats = player.state<Stats>();
        return {stats.gold, stats.coupons, stats.crystals};
    }
};

// A step is paid once, as a second tap that leaves before the first answer asks again; one that the points
// have not reached, or that does not exist, pays nothing.
TEST_F(StandinProgress, EachReachedStepPaysOnce) {
    const auto [gold, coupons, crystals] = purse();
    EXPECT_EQ(take(1), "1");
    EXPECT_EQ(purse(), std::tuple(gold + 20000, coupons + 10, crystals));
    EXPECT_EQ(take(1), "0");
    for (const int step : {3, 5}) EXPECT_EQ(take(step), "0") << step;
    EXPECT_EQ(purse(), std::tuple(gold + 20000, coupons + 10, crystals));
    EXPECT_TRUE(answer({.id = kActivity, .recog = kTask}, kActivity)
                    .decoded()
                    .starts_with("20;1:20000#3:10;1*40;4:1;0*"))
        << "the list marks the step taken";
}

}  // namespace
}  // namespace standin
