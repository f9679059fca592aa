// What the stand-in stocks a role with when it first comes: the ready-made role has a past, a new one none.
#include <gtest/gtest.h>

#include "base/text.h"
#include "realm_test.h"
#include "standin/modules/activity/activity_module.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/activity/runs_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/shop/welfare_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

using StandinFirstCome = RealmTest<WorldModule, NpcModule, ItemsModule, CombatModule, EscortModule,
                                   RunsModule, ActivityModule, WelfareModule>;

TEST_F(StandinFirstCome, TheReadyMadeRoleHasClimbedAndBoughtAndANewOneHasNot) {
    for (const bool veteran : {true, false}) {
        Player comer{
            link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 40, .veteran = veteran})};
        realm.enter(comer);
        // The staged challenge's show data begins with the stages behind the role.
        const Request trial = answer({.id = 1010, .recog = kTowerWarden}, 1011, comer);
        EXPECT_TRUE(trial.decoded().starts_with(veteran ? "2;" : "0;")) << trial.decoded();
        // The gift boxes: value;price;VIP level;limit;rewards;bought;name, the starter box first.
        const Request boxes = answer({.id = 5282, .recog = 11}, 6118, comer);
        EXPECT_EQ(base::split(base::split(boxes.decoded(), '*').text(0), ';').number(5), veteran ? 1 : 0);
        // The targets: the bonus, then each group's progress and its targets, a target's last field telling
        // whether it was taken.
        const std::string targetList = answer({.id = 5282, .recog = 16}, 6118, comer).decoded();
        const base::Fields targets = base::split(targetList, '*');
        EXPECT_EQ(targets.number(0), veteran ? 5 : 0);
        EXPECT_EQ(base::split(base::split(targets.text(1), ';').text(1), ':').number(6), veteran ? 1 : 0);
        EXPECT_EQ(base::split(targets.text(3), ';').number(0), veteran ? 2 : 0);
        realm.leave(comer);
    }
}

// The tower's show data follows the stages that runs of the staged challenge cleared.
TEST_F(StandinFirstCome, AStageClearedInARunIsReachedInTheTower) {
    realm.enter(player);
    const auto tower = [&] { return answer({.id = 1010, .recog = kTowerWarden}, 1011).decoded(); };
    EXPECT_TRUE(tower().starts_with("0;0;")) << "nothing reached, no best run";

    realm.handle(player, {.id = 1011, .body = "hlsy,1"});
    realm.runCommand("run kill");
    realm.handle(player, {.id = 5285, .recog = 200, .param1 = 2});  // the next stage
    realm.runCommand("run kill");
    EXPECT_TRUE(tower().starts_with("2;2;")) << "two stages behind, the best run two";
    realm.leave(player);
}

}  // namespace
}  // namespace standin
