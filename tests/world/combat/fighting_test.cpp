/*
 * Plays fights through the whole client, with a fake server on the other side. A test usually
 * places actors, has the hero act, checks the request sent and then answers as the server would.
 * The answer, not the request, brings on the effects, so the order of the messages matters.
 * Animations, damage numbers and buffs run on game time, and many checks depend on how much of it
 * has passed between two steps.
 */
#include "combat_test.h"
#include "engine/ui/text.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/plate_bar.h"
#include "world/auto/auto_operation.h"
#include "world/buffs/buff_state_mgr.h"
#include "world/map/scene_manager.h"
#include "world/skills/game_actor_skill_controller.h"
#include "world/skills/skill_fast_set_mgr.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/skills/skill_manager.h"

namespace {

class Fighting : public CombatTest {
protected:
    // The goblin must have been added before, since the pointer is followed unchecked. Fetching it
    // anew each time avoids holding on to an actor that has been removed.
    static gameActorMonster& goblin() { return *actorManager::Inst()->GetActor<gameActorMonster>(kGoblin); }

    // The tap comes first and makes the goblin the chosen target; the skill is then ordered
    // against it.
    void useOnGoblin(int skillId) {
        tapActor(kGoblin);
        autoOperation::Inst()->InputLaunchSkill(skillId, actorPicker::Pickable::of(goblin()), 0);
    }

    // The effect number travels in the upper 16 bits of its field and the target's id as four
    // bytes in the body. The default target need not exist in the scene.
    void confirmSpell(int caster, int effect, Cell cell, int target = kGoblin) {
        server.send({638, caster, cell.x, cell.y, effect << 16, 0, base::ByteWriter().i32(target).str()});
    }

    // The cast relies on the name: nodes called damage_digits have to be Digits.
    std::vector<std::string> numbers() {
        std::vector<std::string> texts;
        for (auto* node : game.findAll("damage_digits"))
            texts.push_back(static_cast<engine::Digits*>(node)->text());
        return texts;
    }
};

TEST_F(Fighting, APowerStrikeReplacesOnePlainAttack) {
    addGoblin({29, 33});
    server.sendLine("+PWR");
    useOnGoblin(0);
    const auto strike = server.next(3018);
    // The cell is packed with x in the low and y in the high 16 bits. The 2 is the direction to
    // the right.
    EXPECT_EQ(std::tuple(strike.recog, strike.param2, strike.param3), std::tuple(29 | 33 << 16, 2, kGoblin));
    EXPECT_TRUE(game.runUntil([] { return playing(2); }));
    // The charge is used up by one strike, so the attack that follows is a plain 3014 and no
    // second 3018 may be sent.
    EXPECT_TRUE(game.runUntil([&] { return server.sent(3014); }));
    EXPECT_FALSE(server.sent(3018));
}

TEST_F(Fighting, AFireballIsCastFliesAndHitsOnceTheServerConfirms) {
    setJob(1);
    teach({{.id = 1}});
    addGoblin({23, 33});
    settle();
    useOnGoblin(1);
    const auto request = server.next(3017);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.param2),
              std::tuple(23 | 33 << 16, kGoblin, 1));
    // The cooldown starts with the request, in the skill window and the quick slots alike, but
    // nothing is drawn until the server agrees.
    EXPECT_TRUE(SkillLayerMgr::Inst()->IsSkillCD(1));
    EXPECT_TRUE(SkillFastSetMgr::inst()->isCoolSkill(1));
    EXPECT_TRUE(sceneGraph::Inst()->skillEffectLayer()->children().empty());

    // Dropping the order keeps a further cast from mixing its effects and cooldown with those
    // checked below.
    autoOperation::Inst()->InputIdle();
    server.sendLine("+GOOD");
    confirmSpell(kHeroId, 1, {23, 33});
    // Effect 1 is made of three animations: 10 at the caster, 20 in flight and 33 for the hit.
    ASSERT_TRUE(game.runUntil([] { return playing(10) && playing(20); }));
    EXPECT_FLOAT_EQ(playing(20)->rotation(), -90);
    game.step(9);
    game.picture("combat_fireball_flight");
    ASSERT_TRUE(game.runUntil([] { return playing(33); }));
    // The hit appears at the goblin's cell, and the projectile has to be gone by then.
    EXPECT_EQ(playing(33)->position(), sceneManager::MapPos2WorldPos(23, 33));
    EXPECT_FALSE(playing(20));

    game.run(0.7f);
    EXPECT_TRUE(sceneGraph::Inst()->skillEffectLayer()->children().empty());
    EXPECT_TRUE(SkillLayerMgr::Inst()->IsSkillCD(1)) << "300 ms are added to the server's 1200";
    // The cooldown lasts 1200 + 300 = 1500 ms from the request, so it is still running before this
    // step and over after it.
    game.run(0.4f);
    EXPECT_TRUE(SkillLayerMgr::Inst()->IsAbleToLaunch(1));
}

TEST_F(Fighting, AProjectileWithNowhereToGoStillHits) {
    // Start and goal are the same cell, so there is no direction to turn to and no distance to
    // fly. The rotation stays 0 and the hit follows within 0.1 s. No goblin exists here either, so
    // the cell alone has to do.
    confirmSpell(kHeroId, 1, kStart);
    ASSERT_TRUE(game.runUntil([] { return playing(20); }));
    EXPECT_EQ(playing(20)->rotation(), 0);
    EXPECT_TRUE(game.runUntil([] { return playing(33); }, 0.1f));
}

TEST_F(Fighting, OthersTurnAndCastTheirOwnSpells) {
    addPlayer({.id = 2000, .cell = {26, 35}, .name = "Mira"});
    addGoblin({30, 35});
    confirmSpell(2000, 9, {30, 35});
    ASSERT_TRUE(game.runUntil([] { return playing(34); }));
    EXPECT_EQ(actorManager::Inst()->GetActor(2000)->GetAction(), kActionSkill);
    // The player was not told to turn; the direction 2 follows from the target's cell on the same
    // row to the right.
    EXPECT_EQ(actorManager::Inst()->GetActor(2000)->GetDirection(), 2);

    // Message 960 is the monster's way to cast. It shows the attack action but sends the same
    // projectile as the hero's effect 1.
    server.send({960, kGoblin, 28, 33, 1 << 16, 0, base::ByteWriter().i32(kHeroId).str()});
    EXPECT_EQ(goblin().GetAction(), kActionAttack);
    EXPECT_TRUE(game.runUntil([] { return playing(20); }));
}

TEST_F(Fighting, ADashLastsUntilTheServerEndsIt) {
    teach({{.id = 27}});
    addGoblin({31, 33});
    useOnGoblin(27);
    const auto request = server.next(3017);
    // A dash is asked for by direction, not by cell or target: 2 stands where the packed cell
    // would be, and the target is 0.
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.param2), std::tuple(2, 0, 27));

    server.send({6, kHeroId, 29, 33, 2});
    EXPECT_TRUE(game.runUntil([] { return playing(6); }));
    // The goblin is reported at 10,10 and then at 32,33, and has to end at the later cell.
    server.send({6, kGoblin, 10, 10, 2});
    server.send({9, kGoblin, 32, 33});
    // Two seconds without a word from the server must not end the dash on their own.
    game.run(2);
    EXPECT_EQ(heroActor().GetAction(), kActionSkill);
    EXPECT_EQ(goblin().cell(), Cell(32, 33));

    // The same message that began the dash ends it when it comes again, and its cell is where the
    // hero comes to rest.
    server.send({6, kHeroId, 32, 34, 2});
    game.step(2);
    EXPECT_EQ(heroCell(), Cell(32, 34));
    EXPECT_EQ(heroActor().GetAction(), kActionIdle);
}

TEST_F(Fighting, StatusChangesReachEachKindOfActor) {
    addGoblin({30, 33});
    addPlayer({.id = 2000, .cell = {26, 35}, .name = "Mira"});
    // Hero, monster and other player are different types behind one registry, so the status has to
    // reach each of them through their common base.
    for (const int id : {kHeroId, kGoblin, 2000}) {
        server.send({657, id, 1 << 20});
        EXPECT_TRUE(static_cast<MovingActor*>(actorManager::Inst()->GetActor(id))->IsHaveShield()) << id;
    }
    server.send({639});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(49); }));
}

TEST_F(Fighting, NumbersFlyAndUncoverTheMonstersBar) {
    addGoblin({30, 33});
    addGoblin({25, 35}, kGoblin + 1);
    settle();
    // The kind 2 puts symbols before the number in message 881 but not in 896, and without a kind
    // the number stands alone. Actor 4242 does not exist, so its number must be dropped quietly.
    server.send({881, kGoblin, 37, 2});
    server.send({896, kGoblin + 1, 412, 2});
    server.send({881, kHeroId, 9});
    server.send({881, 4242, 1});
    game.step(12);
    EXPECT_THAT(numbers(), testing::UnorderedElementsAre("<=>;37", ";412", ";9"));
    EXPECT_TRUE(goblin().hpBar().isVisible());
    game.picture("combat_numbers");

    game.run(1.2f);
    EXPECT_THAT(numbers(), testing::IsEmpty());
    // The earlier numbers are gone, and a new one is there at once, without a step in between.
    server.send({881, kGoblin, 5});
    EXPECT_THAT(numbers(), testing::ElementsAre(";5"));
}

TEST_F(Fighting, AWindowFlashesWhileTheHeroIsHitBehindIt) {
    // This hit comes before any window is open, so it must not cause a flash when one opens
    // afterwards.
    server.send({881, kHeroId, 9});
    SkillLayerMgr::Inst()->CreateSkillNewLayer();
    EXPECT_FALSE(game.shows("injured_flash"));
    server.send({881, kHeroId, 9});
    game.run(0.4f);
    game.picture("combat_injured_flash");
    // The second hit comes 2.5 s after the first. Three seconds later the flash is still there and
    // after four it is gone, so a new hit has to restart its time.
    game.run(2.1f);
    server.send({881, kHeroId, 9});
    game.run(3);
    EXPECT_TRUE(game.shows("injured_flash"));
    game.run(1);
    EXPECT_FALSE(game.shows("injured_flash"));

    game.tap("close");
    game.step(2);
    server.send({881, kHeroId, 9});
    EXPECT_FALSE(game.shows("injured_flash"));
}

// A missing picture, sound or description fails the test.
TEST_F(Fighting, EverySampleEffectPlaysAndLeavesNothingBehind) {
    addGoblin({31, 32});
    settle();
    for (const int effect : {0, 5,  13, 23, 24, 25, 53, 1,  9,  6,  20, 21, 29, 31,  19,  10, 2,
                             4, 12, 16, 28, 32, 8,  14, 15, 17, 18, 22, 26, 40, 101, 102, 103}) {
        // Each effect gets 1.48 s in all. It has to be finished by then, or it would also appear
        // in the next effect's picture.
        skillManager::Inst()->LaunchSkill(skillManager::Inst()->CreateSkillPresent(effect),
                                          {kStart, {31, 32}, 2});
        game.run(0.28f);
        game.picture("effects/" + std::to_string(effect));
        game.run(1.2f);
        EXPECT_TRUE(sceneGraph::Inst()->skillEffectLayer()->children().empty()) << effect;
    }
}

TEST_F(Fighting, BuffsCountDownInTheirWindow) {
    // The message carries the buff's id and its seconds: 125 is shown as 02:05, -1 has no end and
    // is shown as dashes, and 0 means that the buff is over, so the last one is never listed.
    server.send({6026, 0, 34, 125});
    server.send({6026, 0, 1, -1});
    server.send({6026, 0, 2, 1});
    server.send({6026, 0, 3, 0});
    BuffStateMgr::Inst()->CreateBuffStateLayer();
    using testing::ElementsAre;
    EXPECT_THAT(game.texts("background/buff_list"),
                ElementsAre("Holy Armour", "02:05", "Magic Shield", "--", "Veil", "00:01"));
    settle();
    game.picture("buff_window");

    server.send({6026, 0, 34, 125});
    // A buff that has run down stays listed at 00:00 until the server reports its end.
    game.run(2);
    EXPECT_THAT(game.texts("background/buff_list"),
                ElementsAre("Holy Armour", "02:03", "Magic Shield", "--", "Veil", "00:00"));
    server.send({6026, 0, 2, 0});
    EXPECT_FALSE(game.showsText("Veil"));
    game.tapAt({800, 300});
    EXPECT_FALSE(game.showsText("Holy Armour"));
    EXPECT_FALSE(server.sent(3011)) << "the closing tap is no walk";
}

// A buff reported again counts on the beat that runs, and leaving the world ends the count.
TEST_F(Fighting, ABuffReportedAgainKeepsTheBeat) {
    server.send({6026, 0, 34, 125});
    // The beat falls on full seconds from the first report. At 1.1 s it has struck once, giving
    // 124; had the second report restarted it, only 0.6 s would have passed and the count would
    // still be 125.
    game.run(0.5f);
    server.send({6026, 0, 34, 125});
    game.run(0.6f);
    EXPECT_EQ(BuffStateMgr::Inst()->findBuff(34)->secondsLeft, 124);
    // Two more seconds after the cleanup would reveal a beat that is still running.
    BuffStateMgr::Inst()->Cleanup();
    game.run(2);
    EXPECT_TRUE(BuffStateMgr::Inst()->buffs().empty());
}

// One beat runs while any buff is listed, though none has seconds to lose, and goes on past the last one's
// end to the step that finds the list empty.
TEST_F(Fighting, TheBuffsKeepOneBeatWhileAnyIsListed) {
    const auto secondsOf = [](int id) { return BuffStateMgr::Inst()->findBuff(id)->secondsLeft; };
    // A buff without end starts the beat at 0 s. The second one joins at 1.5 s and loses its first
    // second on the beat at 2 s, after only half a second.
    server.send({6026, 0, 1, -1});
    game.run(1.5f);
    server.send({6026, 0, 34, 125});
    game.run(0.6f);
    EXPECT_EQ(secondsOf(34), 124);

    // Both end at 2.1 s and a new buff comes at 2.4 s. It loses a second on the old beat at 3 s; a
    // beat started afresh would not strike before 3.4 s.
    server.send({6026, 0, 1, 0});
    server.send({6026, 0, 34, 0});
    game.run(0.3f);
    server.send({6026, 0, 2, 125});
    game.run(0.6f);
    EXPECT_EQ(secondsOf(2), 124);
}

TEST_F(Fighting, TheBuffWindowClosesAtATapOnARowOrBelowTheLastButNotAtADrag) {
    server.send({6026, 0, 34, 125});
    // With a single buff listed, the first height meets its row and the second the empty space
    // below. The window is opened anew for each, since the tap closes it.
    for (const float height : {0.9f, 0.1f}) {
        BuffStateMgr::Inst()->CreateBuffStateLayer();
        game.step();
        const engine::Rect list = game.find("background/buff_list")->screenBounds();
        // The drag begins and ends on the list and must not pass for a tap. The second that
        // follows lets the list come to rest before the real tap.
        game.drag(list.at(0.5f, 0.2f), list.at(0.5f, 0.6f));
        ASSERT_TRUE(game.shows("buff_state_layer"));
        game.run(1);
        game.tapAt(list.at(0.5f, height));
        EXPECT_FALSE(game.shows("buff_state_layer")) << height;
    }
}

}  // namespace
