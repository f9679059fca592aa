/*
 * Covers what a tap picks, how a target stays selected, and how dropped items are gathered. Two
 * states run side by side: the current pick, which may lapse or be cleared, and the target
 * selected for attacking, which outlives it. For drops, the server's messages fill and empty the
 * registry, and the picker works from it when it is asked for its next step.
 */
#include "engine/scene/sprite.h"
#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/game_actor_drop_item.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/actor_picker.h"

namespace {

using Picking = WorldTest;

const actorPicker::Pickable& pick() {
    return actorPicker::Inst()->current();
}

TEST_F(Picking, GroundPickLapsesAndAMonsterStaysSelected) {
    addMonster({.id = 7, .cell = {31, 33}, .name = "Goblin"});
    addMonster({.id = 8, .cell = {25, 33}, .name = "Skeleton(Aldric)"});
    // The hero's name in brackets marks this one as his summon. The tap on it leaves the first
    // pick in place, and 5 seconds do not end that pick either.
    tapActor(7);
    tapActor(8);
    game.run(5);
    EXPECT_EQ(pick().kind, actorPicker::kMonster);
    EXPECT_EQ(pick().id, 7) << "the hero's own summon cannot be picked";

    // The hero cannot be picked, so the tap goes to the ground beneath. That pick is there after 3
    // seconds and gone after 4, while the goblin stays selected.
    tapActor(kHeroId);
    game.run(3);
    EXPECT_EQ(pick().kind, actorPicker::kGround);
    game.run(1);
    EXPECT_EQ(pick().kind, actorPicker::kNone);
    EXPECT_EQ(autoOperation::Inst()->selectedTarget().id, 7);
}

// The hero has the lowest id of all, and its figure reaches into the cells around it.
TEST_F(Picking, APlayerWalkingPastTheHeroIsPickedAtEveryStep) {
    constexpr int kWalker = 800001;
    addPlayer({.id = kWalker, .cell = {27, 34}, .name = "Seraphine"});
    for (const Cell cell : {Cell(28, 34), Cell(29, 34), Cell(28, 33)}) {
        server.send({.id = 11, .recog = kWalker, .param1 = cell.x, .param2 = cell.y, .param3 = 2});
        game.run(0.2f);
        tapActor(kWalker);
        EXPECT_EQ(pick().kind, actorPicker::kPlayer) << cell.x << "," << cell.y;
        EXPECT_EQ(pick().id, kWalker);
    }
    // Gives a mistaken walking order time to show itself.
    game.run(1);
    EXPECT_FALSE(server.sent(3011)) << "the hero stays";
}

TEST_F(Picking, TargetIsSelectedAgainWhenItComesBack) {
    const Actor bree{.id = 7, .cell = {31, 33}, .name = "Bree"};
    addPlayer(bree);
    tapActor(7);
    removeActor(7);
    EXPECT_EQ(pick().kind, actorPicker::kNone);
    EXPECT_FALSE(autoOperation::Inst()->selectedTarget().isTarget());
    // The selection remembers who it was: it is no target while Bree is away and becomes one again
    // when the same id appears, without a tap.
    addPlayer(bree);
    EXPECT_EQ(autoOperation::Inst()->selectedTarget().kind, actorPicker::kPlayer);
}

TEST_F(Picking, NearestMonsterIsTheLivingOneOfTheLowestId) {
    // With no monster around the answer is -1.
    EXPECT_EQ(autoOperation::Inst()->PickOneNearestMonster(), -1);
    // 9 and 8 stand equally far from the hero on either side, so the lower id decides. 7 is nearer
    // but dead, and 6 is passed over on the hero's own cell. The Zombie is farther away and is
    // found by name.
    addMonster({.id = 9, .cell = {26, 33}, .name = "Goblin"});
    addMonster({.id = 8, .cell = {30, 33}, .name = "Goblin"});
    addMonster({.id = 7, .cell = {29, 33}, .name = "Goblin"});
    addMonster({.id = 6, .cell = kStart, .name = "Goblin"});
    addMonster({.id = 5, .cell = {32, 36}, .name = "Zombie"});
    server.send({.id = 34, .recog = 7});

    autoOperation::Inst()->PickOneNearestMonster();
    EXPECT_EQ(pick().id, 8);
    autoOperation::Inst()->PickOneNearestMonsterWithName("Zombie");
    EXPECT_EQ(pick().id, 5);
}

class Drops : public WorldTest {
protected:
    // As the robot does after every action.
    void gatherFor(float seconds) {
        // The picker is asked before each frame, so the number of calls depends on the frame
        // length as well as on the time.
        for (float time = 0; time < seconds; time += harness::Driver::kFrame) {
            picker.PickMyItem();
            game.step();
        }
    }

    autoItemPick& picker = *autoItemPick::Inst();
};

TEST_F(Drops, StandingOnOneAsksForItOnce) {
    addDrop(7, {30, 33});
    addDrop(8, {26, 33}, "Gold Coins", 55);
    EXPECT_EQ(dropItemManager::Inst()->FindDropItemById(8)->icon()->opacity(), 128);
    tapCell({30, 33});
    // Two seconds cover the walk and the wait on the cell; a request repeated in each frame would
    // be counted here.
    game.run(2);
    const auto requests = server.takeAll(1001);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Cell(requests[0].param1, requests[0].param2), Cell(30, 33));

    // A negative number refuses the pick-up, and the player is told why.
    server.send({.id = 871, .recog = -4});
    game.run(0.5f);
    EXPECT_TRUE(game.showsString(51254));
}

TEST_F(Drops, EveryWayOfLeavingEmptiesTheRegistryAndThePickUp) {
    // The item is taken away, the actor leaves, or the whole map is left. The actor list, the
    // registry by cell and the running pick-up must each let go of it, and the same id is used
    // again in the next round.
    for (const int message : {611, 30, 633}) {
        addDrop(7, {32, 36});
        picker.PickMyItem();
        ASSERT_TRUE(picker.isPicking());
        server.send({.id = message, .recog = 7});
        EXPECT_FALSE(actorManager::Inst()->GetActor(7)) << message;
        EXPECT_FALSE(dropItemManager::Inst()->FindDropItemInMapXY(32, 36)) << message;
        EXPECT_FALSE(picker.isPicking()) << message;
    }
}

TEST_F(Drops, RemovalOfAnItemSparesOtherActorsAndTheHeroNeverLeaves) {
    addMonster({.id = 7, .cell = {31, 33}, .name = "Goblin"});
    // 611 removes items only, so neither the goblin with that id nor the hero goes. The three left
    // are these two and item 8, which arrives without a name.
    server.send({.id = 611, .recog = 7});
    server.send({.id = 611, .recog = kHeroId});
    removeActor(kHeroId);
    server.send({.id = 610, .recog = 8, .param1 = 30, .param2 = 30});
    EXPECT_EQ(actorManager::Inst()->GetActorNum(), 3u);
}

TEST_F(Drops, OneOutOfReachIsGivenUpForTheNext) {
    addDrop(7, {28, 29});  // under the statue
    addDrop(8, {33, 33});
    // For 1.8 seconds the picker is busy with the first item, which no path reaches; then it must
    // turn to the second and not try the first for ever.
    gatherFor(1.8f);
    EXPECT_EQ(heroCell(), kStart);
    gatherFor(2);
    EXPECT_EQ(server.next(1001).param1, 33);
}

TEST_F(Drops, PickUpNeedsTheChoiceRoomAndAFilter) {
    addDrop(7, {30, 33});
    // Reports whether the picker starts on the item when asked once.
    const auto setsOff = [&] {
        picker.PickMyItem();
        return picker.isPicking();
    };
    // One condition is missing at a time: the player's choice, then room in the bag, then the
    // filter for the item's sort. Nothing starts until all three hold, so the last check also
    // shows that the item could be reached all along.
    picker.setEnabled(false);
    picker.setBagHasRoom(true);
    EXPECT_FALSE(setsOff());
    picker.setBagHasRoom(false);
    picker.setEnabled(true);
    EXPECT_FALSE(setsOff());
    picker.setBagHasRoom(true);
    picker.EnablePickFilter(autoItemPick::kPotions, false);
    EXPECT_FALSE(setsOff());
    picker.EnablePickFilter(autoItemPick::kPotions, true);
    EXPECT_TRUE(setsOff());
}

}  // namespace
