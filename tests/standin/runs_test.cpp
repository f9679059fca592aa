// The stand-in's staged challenge and dream land give what their results show.
#include <gtest/gtest.h>

#include <numeric>

#include "base/text.h"
#include "realm_test.h"
#include "standin/modules/activity/activity_module.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/activity/runs_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

constexpr int kScriptEvent = 942, kScriptAnswer = 5285, kExperience = 44;
constexpr int kChallenge = 200, kDreamLand = 1500;
constexpr int kItemAdded = 200, kCountChanged = 6031;

class StandinRuns : public RealmTest<WorldModule, NpcModule, ItemsModule, CombatModule, EscortModule,
                                     RunsModule, ActivityModule> {
protected:
    StandinRuns() : RealmTest({.id = 7, .name = "Tester", .level = 40}, bakedFolders()) {
        realm.enter(player);
        link.sent.clear();
    }

    // Whetstones and healing potions in the bag.
    std::pair<int, int> owned() {
        const Inventory inventory(player);
        return {inventory.count(kWhetstone), inventory.count(kHealingPotion)};
    }
    // The bodies of the script channel's messages of that module and event since the last clear.
    std::vector<std::string> events(int module, int event) {
        std::vector<std::string> bodies;
        for (const Request& r : sent(kScriptEvent))
            if (r.recog == module && r.param1 == event) bodies.push_back(r.decoded());
        return bodies;
    }
    // The experience that the messages since the last clear gave.
    int experienceGained() {
        const auto gains = sent(kExperience);
        return std::accumulate(gains.begin(), gains.end(), 0,
                               [](int sum, const Request& r) { return sum + r.param1; });
    }
    void kill(int times = 1) {
        for (int i = 0; i < times; ++i) realm.runCommand("run kill");
    }
};

TEST_F(StandinRuns, EveryStageResultAndTheClearAllResultGiveTheirRewardsOnce) {
    auto& runs = realm.module<RunsModule>();
    runs.enter(player, "hlsy", 12, false);
    auto [stones, potions] = owned();
    link.sent.clear();
    kill(2);
    ASSERT_EQ(events(kChallenge, 2).size(), 1U) << "a stage ends once";
    EXPECT_TRUE(events(kChallenge, 2)[0].starts_with("Whetstone=2;Healing Potion=1#"));
    EXPECT_EQ(owned(), std::pair(stones + 2, potions + 1));
    EXPECT_FALSE(sent(kItemAdded).empty() && sent(kCountChanged).empty()) << "the bag shows the gain";

    realm.handle(player, {.id = kScriptAnswer, .recog = kChallenge, .param1 = 2});
    link.sent.clear();
    kill();
    ASSERT_EQ(events(kChallenge, 4).size(), 1U) << "the last stage's result";
    EXPECT_EQ(owned(), std::pair(stones + 4, potions + 2));

    runs.enter(player, "hlsy", 1, false);
    player.state<Stats>().ingots = 40;  // enough for clearing all twice
    link.sent.clear();
    realm.handle(player, {.id = kScriptAnswer, .recog = kChallenge, .param1 = 3});
    realm.handle(player, {.id = kScriptAnswer, .recog = kChallenge, .param1 = 3});
    ASSERT_EQ(events(kChallenge, 7).size(), 1U) << "a cleared challenge is over";
    EXPECT_EQ(events(kChallenge, 7)[0], "Whetstone=2;Healing Potion=1");
    EXPECT_EQ(owned(), std::pair(stones + 6, potions + 3));
}

// Clearing all stages and another try at one cost what the client names to the payment, 20 and 120 ingots; a
// hero who has less is told the price in a system line, and the challenge goes on as it was.
TEST_F(StandinRuns, ClearingAllAndAnotherTryTakeTheirIngotsOrAreRefused) {
    const struct {
        const char* what;
        int answer, ingots;
        bool done;
    } cases[] = {
        {"clearing all, short", 3, 19, false},
        {"clearing all", 3, 20, true},
        {"another try, short", 4, 119, false},
        {"another try", 4, 120, true},
    };
    for (const auto& [what, answer, ingots, done] : cases) {
        realm.module<RunsModule>().enter(player, "hlsy", 5, false);
        player.state<Stats>().ingots = ingots;
        link.sent.clear();
        realm.handle(player, {.id = kScriptAnswer, .recog = kChallenge, .param1 = answer});
        const bool cleared = !events(kChallenge, 7).empty(), tried = !events(kChallenge, 1).empty();
        EXPECT_EQ(answer == 3 ? cleared : tried, done) << what;
        EXPECT_FALSE(answer == 3 ? tried : cleared) << what;
        EXPECT_EQ(player.state<Stats>().ingots, done ? 0 : ingots) << what;
        EXPECT_EQ(events(kChallenge, 50).size(), done ? 0U : 1U) << what << ": the line that names the price";
        if (!done) {
            kill();
            EXPECT_EQ(events(kChallenge, 2).size(), 1U) << what << ": the stage is still fought";
        }
    }
    realm.module<RunsModule>().enter(player, "hlsy", 5, false);
    link.sent.clear();
    realm.runCommand("trial reset");
    realm.runCommand("trial clear");
    EXPECT_NE(events(kChallenge, 5).at(0).find("120 ingots"), std::string::npos) << "the box names the price";
    EXPECT_NE(events(kChallenge, 6).at(0).find("20 ingots"), std::string::npos);
}

TEST_F(StandinRuns, TheDreamLandsResultGivesTheExperienceItShowsOnce) {
    // Twenty kills end the hunt; a hunt that the clock ends may go on to twenty without a second result.
    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "timed out" : "twenty kills");
        realm.runCommand("run dream");
        link.sent.clear();
        if (timed) {
            kill(3);
            realm.tick(601);
            kill(17);
        } else {
            kill(20);
        }
        const auto results = events(kDreamLand, 2);
        ASSERT_EQ(results.size(), 1U);
        const int shown = base::split(results[0], ':').number(2);
        EXPECT_EQ(shown, timed ? 450 : 3000);
        EXPECT_EQ(experienceGained(), shown);
        realm.handle(player, {.id = kScriptAnswer, .recog = kDreamLand, .param1 = 1});
    }
}

}  // namespace
}  // namespace standin
