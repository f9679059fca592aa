/*
 * Orders an attack on a goblin and checks where the hero ends up, once as a warrior and once as a
 * wizard.
 */
#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/auto/auto_operation.h"

namespace {

class Attacking : public WorldTest {
protected:
    static constexpr int kGoblin = 7;

    void attackGoblinAt(Cell cell) {
        addMonster({.id = kGoblin, .cell = cell, .name = "Goblin"});
        // The target is looked up among the actors, so the goblin must have been added first.
        autoOperation::Inst()->InputLaunchSkill(
            0, actorPicker::Pickable::of(*actorManager::Inst()->GetActor(kGoblin)), 0);
        game.run(3);
    }
    void goblinStepsTo(Cell cell) {
        server.send({.id = 11, .recog = kGoblin, .param1 = cell.x, .param2 = cell.y});
        game.run(2);
    }
};

TEST_F(Attacking, WarriorWalksUpKeepsStrikingAndFollowsUntilTheTargetDies) {
    attackGoblinAt({32, 33});
    EXPECT_EQ(heroCell(), Cell(31, 33));
    // The hero stops in the cell beside the goblin and strikes again without a new order.
    EXPECT_GE(server.takeAll(3014).size(), 2u);

    goblinStepsTo({33, 33});
    EXPECT_EQ(heroCell(), Cell(32, 33));

    server.send({.id = 34, .recog = kGoblin});
    game.run(1);
    EXPECT_EQ(autoOperation::Inst()->state(), autoOperation::kIdle);
}

TEST_F(Attacking, WizardWalksUpOnceButDoesNotFollow) {
    setJob(1);
    attackGoblinAt({32, 33});
    EXPECT_TRUE(server.sent(3014));
    // The goblin steps out of reach; the wizard keeps his cell, where the warrior would go after
    // it.
    goblinStepsTo({33, 33});
    EXPECT_EQ(heroCell(), Cell(31, 33));
}

}  // namespace
