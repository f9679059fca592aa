// What actors look like: their layers, plates, status effects and draw order.
#include "engine/ui/text.h"
#include "world/actors/actor_scene.h"
#include "world/actors/plate_bar.h"
#include "world/actors/player_plate.h"

namespace {

using ActorLooks = ActorScene;

// Bits of the status word, which can be combined. The type must be unsigned, as kPoisoned is the
// topmost bit.
constexpr uint32_t kShield = 0x100000;
constexpr uint32_t kFrozen = 0x4000000;
constexpr uint32_t kPoisoned = 0x80000000;

// One column for each direction, 21 to 35 in steps of two, with NPCs, players, riders and monsters
// on rows of their own. Ids are a hundred for the kind plus the direction, which is how the second
// loop finds the actors again.
TEST_F(ActorLooks, FiguresAreLayeredForEachDirection) {
    for (int direction = 0; direction < 8; ++direction) {
        const int column = 21 + 2 * direction;
        auto& knight = meetPlayer({.id = 100 + direction,
                                   .cell = {column, 32},
                                   .name = "Knight",
                                   .look = 1 + direction % 6,
                                   .direction = direction,
                                   .sex = direction % 2});
        // Cloth repeats after six, weapons run from 1 to 8, and wings are 1 for directions 0 to 3
        // and 2 for the rest.
        dress(knight, 1 + direction % 6, 1 + direction, 1 + direction / 4);
        auto& rider = meetPlayer(
            {.id = 200 + direction, .cell = {column, 37}, .name = "Rider", .direction = direction});
        rider.SetMountID(1);
        auto& monster = meetMonster({.id = 300 + direction,
                                     .cell = {column, 41},
                                     .name = "Aldric's pet",
                                     .look = 1 + direction,
                                     .direction = direction});
        // Goes through -1, 0 and 1, so the picture also has monsters with the ring value below
        // zero.
        monster.SetFootRing(direction % 3 - 1);
        meetNpc({.id = 400 + direction, .cell = {column, 27}, .name = "Villager", .look = 1 + direction});
        server.send({.id = 3198, .recog = 400 + direction, .param1 = direction % 2 * 2});
        waitForFrames(rider.mount());
        game.step();

        // Direction 0 faces up and 4 down. In 3 to 5 the figure faces the viewer, so its wings
        // belong behind the body, and in the others before it.
        EXPECT_EQ(knight.wings()->z() < knight.GetAnimation()->z(), direction >= 3 && direction <= 5)
            << direction;
        EXPECT_EQ(knight.weapon()->direction(), direction);
        EXPECT_TRUE(rider.mount()->isShown());
        EXPECT_FALSE(rider.GetAnimation()->isShown() || rider.weapon()->isShown());
    }
    game.picture("actors_directions");

    for (int direction = 0; direction < 8; ++direction) {
        // The NPCs, from 400 on, are left out.
        for (const int first : {100, 200, 300}) {
            actorManager::Inst()->GetActor(first + direction)->SetAction(kActionAttack);
        }
    }
    game.run(0.2f);
    game.picture("actors_attacking");
    auto& rider = *actorManager::Inst()->GetActor<gameActorPlayer>(200);
    // For the attack the rider's body and weapon take the place of the mount that hid them above.
    EXPECT_TRUE(rider.weapon()->isShown());
    EXPECT_FALSE(rider.mount()->isShown());
}

TEST_F(ActorLooks, ANewWeaponSwingsInStepWithTheBody) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    // Brings the body into the middle of its cycle. A weapon that simply began at its first frame
    // would then be out of step.
    game.run(0.3f);
    dress(player, 1, 4);
    waitForFrames(player.weapon());
    // Body and weapon have different pictures, so their positions within the idle sequence are
    // compared, not the frames themselves.
    const auto frameNumber = [](const actorSequenceFrameAnim* part) {
        const auto& frames = part->animData().anims[kActionIdle][4]->frames;
        return std::ranges::find(frames, part->frame()) - frames.begin();
    };
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        ASSERT_EQ(frameNumber(player.weapon()), frameNumber(player.GetAnimation()));
    }
}

// On row 34 the one that came first stays behind, though its id is higher. After stepping up to
// row 33 the second is behind the first, yet before the NPC that was on that row already.
TEST_F(ActorLooks, TheLowerActorIsInFrontAndEqualOnesKeepTheirOrder) {
    auto& first = meetMonster({.id = 31, .cell = {25, 34}});
    auto& second = meetPlayer({.id = 30, .cell = {26, 34}});
    auto& upper = meetNpc({.id = 32, .cell = {25, 33}});
    const auto z = [](const gameActor& actor) { return actor.GetNode()->z(); };
    EXPECT_LT(z(upper), z(first));
    EXPECT_LT(z(first), z(second));
    report(11, second, {26, 33});
    game.run(1);
    EXPECT_LT(z(upper), z(second));
    EXPECT_LT(z(second), z(first));
}

TEST_F(ActorLooks, ThePlateFollowsTheNameMessageAndRotatesItsMarks) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    auto& plate = player.plate();
    game.run(1);
    // The guild field starts with 1, so the guild is shown, but without the part from the bracket
    // on. The last fields turn on two marks, 1 and 4, which take turns.
    server.send({.id = 42, .recog = 20, .body = "Mira\\1,Dawn Watch≮Elder≯^x\\1,1\\0,\\1,"});
    EXPECT_EQ(game.textOf(plate), "Mira Dawn Watch");
    EXPECT_GT(plate.position().y, 80);
    game.picture("actors_plate");

    const int firstMark = plate.shownMark();
    EXPECT_THAT(firstMark, testing::AnyOf(1, 4));
    // The mark holds for 4.5 s and has changed by 5.5 s. As the two are 1 and 4, 5 minus one gives
    // the other, whichever came first.
    game.run(4.5f);
    EXPECT_EQ(plate.shownMark(), firstMark);
    game.run(1);
    EXPECT_EQ(plate.shownMark(), 5 - firstMark);

    const float markAboveGuild = plate.getHUDChild(PlayerPlate::kMarkRow)->position().y;
    // With 0 before it the guild is hidden although its name is still sent. The row of marks moves
    // down into the free space, and 4 is the one mark left.
    server.send({.id = 42, .recog = 20, .body = "Mira\\0,Dawn Watch\\0,4"});
    EXPECT_EQ(game.textOf(plate), "Mira");
    EXPECT_EQ(plate.shownMark(), 4);
    EXPECT_LT(plate.getHUDChild(PlayerPlate::kMarkRow)->position().y, markAboveGuild);
}

TEST_F(ActorLooks, IdsThatEqualATagStillGetTheirPlate) {
    auto& pet = meetMonster({.id = 999, .cell = {25, 33}, .name = "Wolf (Aldric)"});
    auto& elder = meetNpc({.id = 99, .cell = {31, 33}, .name = "Elder"});
    // Adds a task mark to the elder and then takes it away. The names are checked after that, so a
    // removal that hit the plate instead would be seen.
    server.send({.id = 3198, .recog = 99, .param1 = 2});
    EXPECT_TRUE(elder.taskMark()->isPlaying());
    server.send({.id = 3198, .recog = 99, .param1 = 0});
    EXPECT_EQ(elder.taskMark(), nullptr);
    EXPECT_TRUE(game.showsText("Elder"));
    EXPECT_TRUE(game.showsText("Wolf (Aldric)"));
    EXPECT_TRUE(pet.hpBar().isShown());
}

TEST_F(ActorLooks, StatusBitsShowGreyGreenAndTheShield) {
    auto& frozen = meetPlayer({.id = 20, .cell = {24, 34}, .name = "Frozen", .status = kFrozen});
    auto& shielded = meetPlayer({.id = 21, .cell = {26, 34}, .name = "Shielded", .status = kShield});
    auto& poisoned = meetMonster({.id = 22, .cell = {30, 34}, .look = 4, .status = kPoisoned});
    // Another status bit, which is judged by the picture alone.
    meetPlayer({.id = 23, .cell = {32, 34}, .name = "Braced", .status = 0x1000000});
    game.picture("actors_status");

    const auto still = frozen.GetAnimation()->frame();
    // A running idle animation would change its picture within these thirty frames.
    for (int frame = 0; frame < 30; ++frame) {
        game.step();
        ASSERT_EQ(frozen.GetAnimation()->frame(), still);
    }
    EXPECT_TRUE(frozen.GetAnimation()->isGrey() && frozen.weapon()->isGrey());
    EXPECT_FALSE(frozen.IsAllowInput());
    EXPECT_EQ(poisoned.GetAnimation()->color(), engine::kGreen);
    const auto* shield = shielded.GetNode()->childByTag<actorSequenceFrameAnim>(657);
    ASSERT_TRUE(shield && shield->isShown() && shield->isPlaying());

    // The list needs its type spelled out, because pointers to players and to a monster have no
    // common type the compiler would deduce.
    for (MovingActor* actor : std::initializer_list<MovingActor*>{&frozen, &shielded, &poisoned})
        actor->SetBuffStatus(0);
    game.step();
    EXPECT_FALSE(frozen.GetAnimation()->isGrey());
    EXPECT_TRUE(frozen.IsAllowInput());
    // The shield stays a child of the figure and is merely hidden, so the pointer from above is
    // still good.
    EXPECT_FALSE(shield->isShown());
    EXPECT_EQ(poisoned.GetAnimation()->color(), engine::kWhite);
    game.runUntil([&] { return frozen.GetAnimation()->frame() != still; }, 1);
}

TEST_F(ActorLooks, AMonsterThatComesFrozenIsVisibleAndStillFalls) {
    // Waits for the frames of look 1, which the frozen goblin shares, so they are loaded before it
    // appears.
    meetMonster({.id = 30, .cell = {24, 34}});
    auto& goblin = meetMonster({.id = 31, .cell = {26, 34}, .status = kFrozen});
    const auto& body = *goblin.GetAnimation();
    // Being frozen stops the animation from advancing, but it must still have been given a first
    // frame, or the goblin would be invisible.
    EXPECT_NE(body.frame(), nullptr);
    report(34, goblin, {26, 34}, 2);
    game.run(3);
    // The death plays to its last frame in spite of the frozen bit, in the direction 2 that the
    // report gave.
    EXPECT_EQ(body.frame(), body.animData().anims[kActionDie][2]->frames.back());
}

}  // namespace
