// The real client fights the stand-in's monsters.
#include "common/state/game_enviroment.h"
#include "login/flow/game_login_in.h"
#include "net/net_client.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/scene.h"
#include "support/standin_test.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_map_controller.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_layer_mgr.h"

namespace {

class Combat : public StandinTest {
protected:
    // As the account's ready-made role, with another job if need be.
    void reachFields(int job, const std::string& place, bool veteran = true) {
        reachRoleScreen();
        const auto session = gameEnviroment::Inst()->connection()->session();
        standin::Role& chosen =
            *standin.accounts().find(gameLoginIn::Inst()->account(), session)->roles.front();
        chosen.job = job;
        chosen.veteran = veteran;
        reachWorld();
        // Counts every kill reported by the combat module. The robot test sets the counter back to
        // zero at the start of each minute.
        standin.realm().module<standin::CombatModule>().onKill([this](auto&, auto&) { ++kills; });
        standin.runCommand("goto C002 " + place);
        // The map code alone is not enough: the client must also have stopped being busy before
        // the test goes on.
        game.runUntil(
            [&] { return gameMapController::Inst()->currentMapCode() == "C002" && !game.isBusy(); });
        // The download runs in real time, which game time would outrun, hence waitFor and not
        // runUntil. The pixel stays black until the ground is drawn there.
        game.waitFor([&] { return game.colorAt({850, 300}) != engine::kBlack; });  // the map's download
        game.run(1);
    }

    standin::Player& role() { return *standin.realm().players().front(); }
    static gameActorPlayer& hero() { return *playerManager::Inst()->mainPlayer(); }
    static const PlayerSample& numbers() { return *PlayerPropertyMgr::Inst()->GetSample(); }

    // Throws through at(0) when no chief is in view, so the caller has to have gone to a place
    // near one. The tap lands 30 units from the origin of the monster's node, not on the origin
    // itself.
    gameActorMonster& pickChief() {
        auto& chief = *monsterManager::Inst()->FindMonsterInCurrViewField("Goblin Chief").at(0);
        game.tapAt(chief.GetNode()->toScreen({0, 30}));
        return chief;
    }

    int kills = 0;
};

TEST_F(Combat, AWarriorWalksUpAndStrikesUntilTheMonsterDies) {
    reachFields(0, "58 58");
    // A weak pointer, because the client drops the actor some time after its death. The test reads
    // through it up to the dying action and later waits for it to become empty.
    const base::Weak<gameActorMonster> chief = &pickChief();
    const uint32_t experience = numbers().exp;
    game.tap("skill_button_4");
    ASSERT_TRUE(game.runUntil([&] { return chief->hpRatio() < 0.7f; }, 15));
    game.step(4);
    EXPECT_TRUE(game.shows("damage_digits"));
    game.picture("combat_warrior");
    EXPECT_LT(numbers().hp, numbers().maxHp) << "the monster hits back";
    EXPECT_TRUE(game.runUntil([&] { return chief->GetAction() == kActionDie; }, 15));
    EXPECT_GT(numbers().exp, experience);
    game.run(1);
    game.picture("combat_loot");
    EXPECT_TRUE(game.runUntil([&] { return !chief; }));
    // A field boss comes back at its time, which the console brings forward.
    standin.runCommand("bosses");
    // The returning boss is looked up by name, since the pointer to the former one is empty by
    // now.
    EXPECT_TRUE(game.runUntil(
        [] { return !monsterManager::Inst()->FindMonsterInCurrViewField("Goblin Chief").empty(); }));
}

TEST_F(Combat, AMonsterLuredFarFromHomeGivesUp) {
    reachFields(0, "58 58");
    standin::Scene scene(role());
    standin::Actor& chief = *scene.find(pickChief().GetID());
    chief.engaged = true;
    // Two seconds at the old home show that the chief does not give up by itself, so the change
    // that follows is due to the distance.
    game.run(2);
    EXPECT_TRUE(chief.engaged);
    // Moving the home by 30 puts the monster far from it at once, without the hero having to lure
    // it there.
    chief.home.x -= 30;
    EXPECT_TRUE(game.runUntil([&] { return !chief.engaged; }));
}

TEST_F(Combat, TheDeadRiseAgainInTown) {
    reachFields(0, "60 60");
    standin.runCommand("die");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("backcity"); }));
    game.tap("backcity");
    EXPECT_TRUE(game.runUntil([&] { return gameMapController::Inst()->currentMapCode() == "C001"; }));
    EXPECT_EQ(hero().GetAction(), kActionIdle);
    EXPECT_EQ(numbers().hp, numbers().maxHp);
}

TEST_F(Combat, ANewWizardReachesTheFieldsWithAFireballOnTheBar) {
    reachFields(1, "60 60", false);
    EXPECT_EQ(SkillLayerMgr::Inst()->GetShortcut(3), 1);
    EXPECT_EQ(SkillLayerMgr::Inst()->learnedSkills().size(), 1U);
}

class CombatOfJob : public Combat, public testing::WithParamInterface<int> {};

TEST_P(CombatOfJob, EverySkillIsLearnedAndAccepted) {
    reachFields(GetParam(), "12 40");
    auto& skills = *SkillLayerMgr::Inst();
    // Indexed by job: job 1 gives skill 77. The suite runs with 0, 1 and 2, and a further job
    // would need its own entry here.
    const int lastSkill = std::array{61, 77, 29}[GetParam()];
    // Were the skill known from the start, finding it in the shortcut below would prove nothing
    // about learning it.
    ASSERT_FALSE(skills.IsSkillLearned(lastSkill));
    PlayerPropertyMgr::Inst()->SendMsg(5274, lastSkill);
    standin.runCommand("noble");
    standin.runCommand("spawn Minotaur");
    game.run(1);
    EXPECT_EQ(skills.GetShortcut(3), lastSkill);

    const gameActorMonster& foe = *monsterManager::Inst()->FindMonsterInCurrViewField("Minotaur").at(0);
    standin::Actor& sturdy = *standin::Scene(role()).find(foe.GetID());
    // With a million hit points the foe outlives the whole round of skills, yet any damage still
    // brings its ratio below 1 for the last check.
    sturdy.hp = sturdy.maxHp = 1'000'000;
    // Walks over a copy, so the loop does not depend on the manager's list staying unchanged while
    // the game runs inside it.
    for (const auto learned : std::vector(skills.learnedSkills())) {
        if (!skills.isActiveSkill(learned.id)) continue;
        SCOPED_TRACE(learned.id);
        // Each skill waits until it can be launched, and its cooldown is the sign that the launch
        // went through. Going idle afterwards keeps one order from running into the next.
        game.runUntil([&] { return skills.IsAbleToLaunch(learned.id); });
        autoOperation::Inst()->InputLaunchSkill(learned.id, actorPicker::Pickable::of(foe), 0);
        game.runUntil([&] { return skills.IsSkillCD(learned.id); });
        autoOperation::Inst()->InputIdle();
        game.run(0.6f);
        if (learned.id == 22) game.picture("combat_fire_wall");
        EXPECT_FALSE(game.showsString(49));
        game.runUntil([&] { return hero().GetAction() == kActionIdle; }, 1);
    }
    EXPECT_LT(foe.hpRatio(), 1);
}

TEST_P(CombatOfJob, TheRobotFightsForTenMinutesWithoutStalling) {
    reachFields(GetParam(), "54 30");
    standin::Inventory inventory(role());
    inventory.give(standin::kSunElixir, 200);
    const int gold = numbers().gold;
    robotOperate::Inst()->EnableRobotRun(true);
    // The first kill may take up to 30 seconds and is awaited here, so that finding a foe does not
    // count against the first minute.
    game.runUntil([&] { return kills > 0; }, 30);
    game.picture("combat_robot_" + std::to_string(GetParam()));
    for (int minute = 0; minute < 10; ++minute) {
        // Counting anew each minute keeps a good start from hiding a later stall: a minute with
        // two kills fails, however many came before.
        kills = 0;
        game.run(60);
        ASSERT_GE(kills, 3) << "in minute " << minute;
    }
    EXPECT_GT(numbers().gold, gold);
}

INSTANTIATE_TEST_SUITE_P(Combat, CombatOfJob, testing::Values(0, 1, 2));

}  // namespace
