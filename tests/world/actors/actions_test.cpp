// Other players and monsters move, fight, die and go as the server reports.
#include "base/bytes.h"
#include "standin/link/wire.h"
#include "world/actors/actor_scene.h"
#include "world/actors/plate_bar.h"
#include "world/actors/player_plate.h"
#include "world/controllers/actor_picker.h"

namespace {

using OtherPlayers = ActorScene;
using Monsters = ActorScene;

// All five reports are sent before a frame is run, so the later ones must wait their turn. The
// steps give no direction; it follows from the cells: (25, 33) to (26, 33) is 2, on to (27, 32) is
// 1, and straight up to (27, 31) is 0.
TEST_F(OtherPlayers, PlayTheirReportedActionsInOrder) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    report(13, player, {26, 33});
    report(13, player, {27, 32});
    report(11, player, {27, 31});
    report(14, player, {27, 31}, 6);
    report(34, player, {27, 31}, 3);

    std::vector<std::pair<int, int>> seen;
    game.runUntil([&] {
        const std::pair<int, int> now{player.GetAction(), player.GetDirection()};
        // Notes a pair when it differs from the last one. An idle moment between two actions would
        // therefore appear as an extra pair and fail the comparison.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        return player.GetAction() == kActionDie;
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}, {1, 0}, {3, 6}, {5, 3}}));
    EXPECT_TRUE(standsOn(player, {27, 31}));
    // Long enough for a figure that gets up again, or a weapon that goes on swinging, to show.
    game.run(3);
    EXPECT_EQ(player.GetAction(), kActionDie);
    EXPECT_FALSE(player.weapon()->isPlaying());
    // Steps of another player must not be sent back as requests. 3011 is the one confirmSteps()
    // answers when the hero himself walks.
    EXPECT_FALSE(server.sent(3011) || server.sent(3013));
}

// Four messages that start a strike or a spell, each followed at once by a step to the next
// column, 26 to 29. The step must wait for the action to end and then be taken.
TEST_F(OtherPlayers, StrikesAndSpellsEndAndTheNextStepFollows) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    meetMonster({.id = 30, .cell = {25, 36}});
    const auto target = base::ByteWriter().i32(30).str();
    const std::vector<std::pair<standin::Message, ActorAction>> cases{
        {{.id = 18, .recog = 20, .param3 = 4}, kActionAttack},
        {{.id = 20064, .recog = 20, .param3 = 4}, kActionAttack},
        {{.id = 638, .recog = 20, .param1 = 25, .param2 = 36, .param3 = 1 << 16, .body = target},
         kActionSkill},
        {{.id = 632, .recog = 20, .param3 = 101 << 16, .body = "30/77"}, kActionSkill},
    };
    int column = 25;
    for (const auto& [message, action] : cases) {
        SCOPED_TRACE(message.id);
        server.send(message);
        report(11, player, {++column, 33});
        waitForAction(player, action);
        // The step is queued behind the action, so idle should come after the walk. Were the
        // player idle in between, the cell below would be wrong.
        waitForAction(player, kActionIdle);
        EXPECT_TRUE(standsOn(player, {column, 33}));
    }
}

// A player whom the server reports faster than he can act keeps the newest fifty actions waiting.
TEST_F(OtherPlayers, EachKeepsTheNewestFiftyActionsWaiting) {
    int id = 20;
    // One attack and 49 steps make fifty, so the attack is still played. With 50 steps there are
    // 51 actions, and the oldest, the attack, is dropped.
    for (const auto& [steps, attacks] : {std::pair{49, true}, {50, false}}) {
        SCOPED_TRACE(steps);
        // A new id for each case, so that the second starts with an empty queue.
        auto& player = meetPlayer({.id = ++id, .cell = {25, 33}});
        // In one read, so that the attack and every step wait behind each other.
        std::string reports =
            standin::frame({.id = 14, .recog = id, .param1 = 25, .param2 = 33, .param3 = 6});
        // Odd steps go to column 26 and even ones to 27, so consecutive steps differ. After 49 the
        // player stands on 26, after 50 on 27.
        for (int step = 1; step <= steps; ++step)
            reports += standin::frame({.id = 11, .recog = id, .param1 = step % 2 ? 26 : 27, .param2 = 33});
        server.sendBytes(reports);
        const Cell last(steps % 2 ? 26 : 27, 33);
        bool attacked = false;
        game.runUntil(
            [&] {
                // Remembered as it happens, for the attack is long over when the last step ends.
                attacked = attacked || player.GetAction() == kActionAttack;
                // Idle alone would already hold at the start, on column 25, and the cell alone is
                // crossed many times on the way.
                return player.GetAction() == kActionIdle && standsOn(player, last);
            },
            40);
        EXPECT_TRUE(standsOn(player, last));
        EXPECT_EQ(attacked, attacks);
    }
}

TEST_F(OtherPlayers, BarsLevelAndStatusFollowTheirMessages) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    // Health is param1 out of param3, 30 / 120 = 0.25, and the power of the next message is 5 / 10
    // = 0.5. Both are exact in binary, so plain equality works.
    server.send({.id = 53, .recog = 20, .param1 = 30, .param2 = 1, .param3 = 120});
    server.send({.id = 36, .recog = 20, .param1 = 5, .param2 = 10});
    server.send({.id = 5080, .recog = 20, .param1 = 200});
    // Bit 20 of the status word is the shield. The message names player 20, so the hero must stay
    // without one.
    server.send({.id = 657, .recog = 20, .param1 = 1 << 20});
    EXPECT_EQ(player.plate().healthBar().ratio(), 0.25f);
    EXPECT_EQ(player.plate().powerBar().ratio(), 0.5f);
    EXPECT_TRUE(player.plate().isVisible(PlayerPlate::kPowerRow));
    EXPECT_TRUE(player.IsHaveShield());
    EXPECT_FALSE(heroActor().IsHaveShield());
}

// enterTown() set a cast to 700 ms. The other player is still casting after 0.6 s and done after
// 0.8 s, while the hero stays in his cast until the server answers "+GOOD".
TEST_F(OtherPlayers, ACastEndsWithoutAConfirmationButTheHerosWaits) {
    auto& other = meetPlayer({.id = 20, .cell = {25, 33}});
    auto& own = heroActor();
    other.SetAction(kActionSkill);
    own.SetAction(kActionSkill);
    game.run(0.6f);
    EXPECT_EQ(other.GetAction(), kActionSkill);
    game.run(0.2f);
    EXPECT_EQ(other.GetAction(), kActionIdle);
    EXPECT_EQ(own.GetAction(), kActionSkill);
    server.sendLine("+GOOD");
    waitForAction(own, kActionIdle);
}

TEST_F(OtherPlayers, ASwingIsShownOnceAndOneCutShortLeavesTheNextAnimationRunning) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    const auto& body = *player.GetAnimation();
    // The duration is static and so holds for all players. Three seconds outlast the swing's
    // frames: the animation must stop on its last frame rather than start over. The 4 is the
    // direction a new actor faces by default.
    gameActorPlayer::mAttackDuration = 3;
    player.SetAction(kActionAttack);
    game.run(2.5f);
    EXPECT_FALSE(body.isPlaying());
    EXPECT_EQ(body.frame(), body.animData().anims[kActionAttack][4]->frames.back());

    waitForAction(player, kActionIdle);
    // Now the action ends long before its frames do. The end of the abandoned swing must not stop
    // the idle animation that took its place.
    gameActorPlayer::mAttackDuration = 0.05f;
    player.SetAction(kActionAttack);
    game.run(5);
    EXPECT_TRUE(body.isPlaying());
    EXPECT_EQ(body.action(), kActionIdle);
}

TEST_F(OtherPlayers, ReviveOnTheGivenCellEvenFromAShortBody) {
    auto& player = meetPlayer({.id = 20, .cell = {25, 33}});
    report(34, player, {25, 33});
    waitForAction(player, kActionDie);
    // The word has the layout of playerWord(): cloth 4 in the top byte and weapon 7 in the second,
    // with wings 2 in the upper half of param4. They turn into the animations 4, 70 and 20 checked
    // below. The body ends after the two health numbers, at 36 bytes instead of the 52 of
    // sendInView().
    server.send({.id = 27,
                 .recog = 20,
                 .param1 = 30,
                 .param2 = 35,
                 .param4 = 2 << 16,
                 .body = base::ByteWriter().u32(0x04000700).padTo(28).i32(25).i32(100).str()});
    EXPECT_EQ(player.GetAction(), kActionIdle);
    EXPECT_TRUE(standsOn(player, {30, 35}));
    EXPECT_EQ(player.GetAnimationID(), 4);
    EXPECT_EQ(player.weapon()->animId(), 70);
    EXPECT_EQ(player.wings()->animId(), 20);
    EXPECT_EQ(player.plate().healthBar().ratio(), 0.25f);

    // In the middle of a step, with its death still waiting.
    report(11, player, {31, 35});
    // Queued behind the step. If reviving left it in the queue, the player would be dead again
    // within the second that follows.
    report(34, player, {31, 35});
    // Has no body at all, so there is no health to read and the bar shows 0.
    report(27, player, {26, 32});
    game.run(1);
    EXPECT_EQ(player.GetAction(), kActionIdle);
    EXPECT_TRUE(standsOn(player, {26, 32}));
    EXPECT_EQ(player.plate().healthBar().ratio(), 0);
}

TEST_F(Monsters, StepInTheirOwnTimeThenFightAndStayDead) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}});
    // Picks the goblin as the current target, to see at the end that its death clears the choice.
    actorPicker::Inst()->Assign({.kind = actorPicker::kMonster, .id = 30});
    const float start = goblin.GetNode()->position().x;
    report(11, goblin, {26, 33});
    report(14, goblin, {26, 33}, 9);
    report(34, goblin, {26, 33}, 5);
    game.run(0.2f);
    // A cell is 64 wide, so the goblin must be on its way between two cells and not have jumped to
    // the new one.
    EXPECT_NEAR(goblin.GetNode()->position().x, start + 40, 5);

    waitForAction(goblin, kActionAttack);
    EXPECT_TRUE(standsOn(goblin, {26, 33}));
    EXPECT_EQ(goblin.GetDirection(), 2) << "direction 9 keeps the facing";
    // Longer than the 600 ms that enterTown() set for attacks of players; a monster's attack does
    // not end by that time.
    game.run(0.7f);
    EXPECT_EQ(goblin.GetAction(), kActionAttack);
    game.run(3);
    EXPECT_EQ(goblin.GetAction(), kActionDie);
    EXPECT_EQ(goblin.GetDirection(), 5);
    EXPECT_EQ(actorPicker::Inst()->current().kind, actorPicker::kNone);
}

// The push, three skills and the death are all sent before a frame is run. Each wait gives up
// after five seconds, so a skill stuck on its missing target or effect would show.
TEST_F(Monsters, SkillsAndAPushDoNotHoldUpTheirDeath) {
    auto& mage = meetMonster({.id = 30, .cell = {25, 33}});
    report(9, mage, {25, 34});
    // Their bodies lack the target, and no effect has the number 999.
    for (const auto& [id, effect] : {std::pair{960, 1}, {960, 999}, {638, 1}})
        server.send({.id = id, .recog = 30, .param1 = 28, .param2 = 33, .param3 = effect << 16});
    report(34, mage, {25, 34});
    for (const auto action : {kActionAttack, kActionSkill, kActionDie}) waitForAction(mage, action);
    EXPECT_TRUE(standsOn(mage, {25, 34}));
}

TEST_F(Monsters, NameLevelAndHealthFollowTheirMessages) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}});
    server.send({.id = 42, .recog = 30, .param1 = 255, .body = "Goblin Chief"});
    server.send({.id = 5080, .recog = 30, .param1 = 12});
    EXPECT_EQ(goblin.GetName(), "Goblin Chief");
    EXPECT_EQ(goblin.GetLevel(), 12);
    // The two messages carry the same numbers but read them differently: 31 takes param1 out of
    // param2, 30 / 60 = 0.5, and 53 takes it out of param3, 30 / 120 = 0.25.
    server.send({.id = 31, .recog = 30, .param1 = 30, .param2 = 60, .param3 = 120});
    EXPECT_EQ(goblin.hpRatio(), 0.5f);
    server.send({.id = 53, .recog = 30, .param1 = 30, .param2 = 60, .param3 = 120});
    EXPECT_EQ(goblin.hpRatio(), 0.25f);
}

// A monster's run does not end by itself: it still runs after a second. A step that comes then
// must start at once, without a frame in between, and a death must not be held up either.
TEST_F(Monsters, NothingWaitsBehindARun) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}});
    report(13, goblin, {27, 33});
    game.run(1);
    EXPECT_EQ(goblin.GetAction(), kActionRun);
    report(11, goblin, {26, 33});
    EXPECT_EQ(goblin.GetAction(), kActionWalk);

    report(13, goblin, {28, 33});
    report(34, goblin, {28, 33});
    waitForAction(goblin, kActionDie);
}

// A step time of 0 puts the goblin on the new cell at once, before any frame runs, and a maximum
// health of 0 gives the ratio 0.
TEST_F(Monsters, ZeroesFromTheServerDivideNothing) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}, .stepMilliseconds = 0});
    report(11, goblin, {26, 34});
    server.send({.id = 31, .recog = 30, .param1 = 5, .param2 = 0});
    EXPECT_TRUE(standsOn(goblin, {26, 34}));
    EXPECT_EQ(goblin.GetAction(), kActionIdle);
    EXPECT_EQ(goblin.hpRatio(), 0);
}

TEST_F(Monsters, OneThatComesBackHasForgottenItsQueue) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}});
    report(11, goblin, {26, 33});
    report(34, goblin, {26, 33});
    // A weak reference, so that it shows whether the figure is really gone and not merely hidden.
    const base::Weak<engine::Node> node = goblin.GetNode();
    removeActor(30);
    game.step();
    EXPECT_FALSE(node);

    auto& again = meetMonster({.id = 30, .cell = {25, 33}});
    report(11, again, {25, 34});
    // Time enough for the old death to be played if the new goblin with the same id had inherited
    // it.
    game.run(2);
    EXPECT_EQ(again.GetAction(), kActionIdle);
}

TEST_F(Monsters, MessagesForAnotherKindAreIgnored) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}});
    auto& elder = meetNpc({.id = 40, .cell = {26, 35}});
    // Counted beforehand, so that a task mark wrongly added to the goblin by message 3198 would be
    // noticed.
    const size_t parts = goblin.GetNode()->children().size();
    report(27, goblin, {30, 30});
    server.send({.id = 3198, .recog = 30, .param1 = 1});
    for (const int id : {11, 13, 14, 27, 34, 638, 960}) report(id, elder, {30, 30});
    server.send({.id = 6124, .recog = kHeroId, .param1 = 40, .body = "Aldric"});
    game.run(1);
    EXPECT_TRUE(standsOn(goblin, {25, 33}));
    EXPECT_TRUE(standsOn(elder, {26, 35}));
    EXPECT_EQ(goblin.GetNode()->children().size(), parts);

    // The same message naming a monster does take effect, which shows that the elder was passed
    // over for its kind and not because the message was malformed.
    server.send({.id = 6124, .recog = kHeroId, .param1 = 30, .body = "Aldric"});
    EXPECT_EQ(goblin.ownerId(), kHeroId);
    EXPECT_EQ(goblin.ownerName(), "Aldric");
}

}  // namespace
