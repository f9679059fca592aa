/*
 * Orders the hero about by taps, automatic paths and direct calls, plays the server's part in
 * answering his steps, and checks where he ends. An order sends a step request, and the hero
 * starts to move before the answer is in; the test then confirms the step, refuses it or lets him
 * die on the way. The final position counts only if the logical cell and the drawn node agree. A
 * second fixture leaves out the usual entry, to try the messages that introduce the hero in either
 * order.
 */
#include "base/bytes.h"
#include "common/state/game_state_mgr.h"
#include "engine/scene/sprite.h"
#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/player_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"

namespace {

using testing::IsEmpty;

class Walking : public WorldTest {
protected:
    void walkTo(Cell cell) {
        autoOperation::Inst()->InputMoveTo(cell.packed(), false);
        confirmSteps();
    }
    // The line answers the open request, and message 28 then states the cell on which the server
    // has the hero.
    void refuseStep(Cell cell) {
        server.sendLine("+FAIL/0");
        server.send({.id = 28, .recog = kHeroId, .param1 = cell.x, .param2 = cell.y, .param3 = 2});
    }
    // A cell is 64 by 32 pixels and rows run downwards, so the node belongs at the cell's centre
    // with a negative y: {28, 33} is at (1824, -1072). The comparison is exact, so the step must
    // have ended first.
    bool standsOn(Cell cell) {
        return heroCell() == cell &&
               heroActor().GetNode()->position() == engine::Vec2(cell.x * 64 + 32, -cell.y * 32 - 16);
    }
};

TEST_F(Walking, SlicesCoverTheMinimapAllOverTheScreen) {
    const auto* map = sceneGraph::Inst()->mapNode();
    ASSERT_EQ(map->childByTag(0)->children().size(), 1u);
    const engine::Rect minimap = map->childByTag(0)->children()[0]->bounds();
    EXPECT_EQ(minimap.at(0, 1), engine::Vec2(0, 0));
    // The map is 56 cells wide, 3584 pixels, and the minimap is stretched to that width within 20
    // pixels.
    EXPECT_NEAR(minimap.right(), 56 * 64, 20);
    // Probes ten columns from 1 to 1135 and six rows from 1 to 636, so a gap near the edges of the
    // 1136 by 640 screen shows up too.
    for (int x = 1; x < 1136; x += 126) {
        for (int y = 1; y < 640; y += 127) {
            const auto covers = [&](const auto& slice) {
                return slice->isShown() && slice->screenBounds().contains({x, y});
            };
            EXPECT_TRUE(std::ranges::any_of(map->childByTag(1)->children(), covers)) << x << ", " << y;
        }
    }
    EXPECT_TRUE(game.showsText(kHeroName, heroActor().GetNode()));
    game.picture("world_town");
}

TEST_F(Walking, HeroFacesEachWayHeWalksWeaponInHand) {
    // A ring that starts beside {28, 33} and ends on it. Each cell is one step from the one
    // before, and its index is the direction of that step: 0 is up, 2 right, 4 down and 6 left.
    const Cell steps[] = {{28, 32}, {29, 31}, {30, 31}, {31, 32}, {31, 33}, {30, 34}, {29, 34}, {28, 33}};
    for (int direction = 0; direction < 8; ++direction) {
        tapCell(steps[direction]);
        const auto request = server.next(3011);
        // The target cell is packed with x in the low 16 bits and y above them.
        EXPECT_EQ(request.recog, steps[direction].x | steps[direction].y << 16);
        EXPECT_EQ(request.param2, direction);
        EXPECT_EQ(request.param4, kSession);
        // The request is still unanswered here, so body and weapon must already be moving on the
        // hero's own account.
        game.step(3);
        for (const auto* part : {heroActor().GetAnimation(), heroActor().weapon()}) {
            EXPECT_TRUE(part->isShown() && part->isPlaying());
            EXPECT_EQ(part->direction(), direction);
        }
        // The only request was taken above, so none may follow it.
        EXPECT_THAT(confirmSteps(), IsEmpty());
        EXPECT_TRUE(standsOn(steps[direction]));
    }
}

TEST_F(Walking, TapBehindTheStatueWalksRoundItIntoCover) {
    tapCell({28, 27});
    EXPECT_TRUE(game.shows("destination_cursor"));
    const auto cells = confirmSteps();

    // The goal is straight above the start. Each reported cell must adjoin the one before and be
    // free, and at least one must leave column 28, which proves the detour.
    Cell from = kStart;
    for (const Cell cell : cells) {
        EXPECT_EQ(stepsBetween(from, cell), 1);
        EXPECT_FALSE(sceneManager::Inst()->GetMapData2DPtr()->isObstacle(cell.x, cell.y));
        from = cell;
    }
    EXPECT_TRUE(standsOn({28, 27}));
    EXPECT_TRUE(std::ranges::any_of(cells, [](Cell cell) { return cell.x != 28; }));
    // Behind the statue the figure is drawn half transparent; back in the open it must be opaque
    // again.
    EXPECT_EQ(heroActor().figure()->opacity(), 128);
    EXPECT_FALSE(game.shows("destination_cursor"));
    game.picture("world_cover");

    walkTo(kStart);
    EXPECT_EQ(heroActor().figure()->opacity(), 255);
}

TEST_F(Walking, TapOnAnObstacleGoesNowhere) {
    // An obstacle as the goal yields neither a step nor a cursor.
    tapCell({28, 29});
    EXPECT_THAT(confirmSteps(), IsEmpty());
    EXPECT_FALSE(game.shows("destination_cursor"));
}

TEST_F(Walking, CameraFollowsAndStopsAtTheEdge) {
    walkTo({32, 35});
    // Away from the borders the hero stays at the middle of the screen, half of 1136 by 640.
    EXPECT_EQ(screenPointOf(heroCell()), engine::Vec2(568, 320));
    walkTo({52, 37});
    // Near the right border the world stops at 1136 - 3584 = -2448, and the hero moves off the
    // middle instead.
    EXPECT_EQ(sceneGraph::Inst()->worldRoot()->position().x, 1136 - 56 * 64);
    EXPECT_GT(screenPointOf(heroCell()).x, 900);
    settle();
    // Slices passed on the way must not pile up.
    EXPECT_LE(sceneGraph::Inst()->mapNode()->childByTag(1)->children().size(), 12u);
    game.picture("world_edge");
}

TEST_F(Walking, RefusedLastStepEndsOnTheServersCell) {
    // The refusal comes shortly after the request and then well after it. Both times the hero has
    // gone ahead unconfirmed and must return, which also puts him in place for the next round.
    for (const float answerAfter : {0.05f, 0.6f}) {
        tapCell({29, 33});
        server.next(3011);
        game.run(answerAfter);
        refuseStep(kStart);
        game.run(0.5f);
        EXPECT_TRUE(standsOn(kStart)) << answerAfter;
        EXPECT_EQ(heroActor().GetAction(), kActionIdle);
    }
}

TEST_F(Walking, RefusalOnTheWayEndsTheWalk) {
    tapCell({32, 33});
    server.next(3011);
    refuseStep(kStart);
    // The goal is four cells away. Refusing the first step must drop the rest of the path, so no
    // further request appears.
    EXPECT_THAT(confirmSteps(), IsEmpty());
    EXPECT_TRUE(standsOn(kStart));
}

TEST_F(Walking, DeathUndoesAnUnconfirmedStepAndRevivalDoesNotWalkOn) {
    tapCell({32, 33});
    server.next(3011);
    // Death is reported on the starting cell with direction 6, which overrides the step under way.
    server.send({.id = 34, .recog = kHeroId, .param1 = 28, .param2 = 33, .param3 = 6});
    game.run(1);
    EXPECT_EQ(heroActor().GetAction(), kActionDie);
    EXPECT_EQ(heroActor().GetDirection(), 6);
    EXPECT_TRUE(standsOn(kStart));

    server.send({.id = 634, .recog = kHeroId, .param1 = 25, .param2 = 35, .body = "C001"});
    // The old goal {32, 33} must be forgotten, or the revived hero would set off for it.
    EXPECT_THAT(confirmSteps(), IsEmpty());
    EXPECT_EQ(heroActor().GetAction(), kActionIdle);
    EXPECT_TRUE(standsOn({25, 35}));
}

TEST_F(Walking, FrozenHeroTakesNoOrder) {
    heroActor().SetBuffStatus(0x4000000);
    tapCell({30, 33});
    // The order is dropped, not put off: nothing is sent once the status is cleared.
    heroActor().SetBuffStatus(0);
    game.run(0.5f);
    EXPECT_FALSE(server.sent(3011));
}

TEST_F(Walking, ApproachStopsShortOfTheGoal) {
    auto* operation = autoOperation::Inst();
    changeMap("C001", {22, 33});
    operation->MoveTo(34, 33, autoOperation::kWithinCastingRange);
    // The path is stored backwards, with its end at the front and the next step at the back.
    // Casting range stops five cells short of 34, at 29; the hero's own cell, 22, is not part of
    // the path.
    EXPECT_EQ(operation->path().front(), Cell(29, 33));
    operation->MoveTo(34, 33, autoOperation::kNextToGoal);
    EXPECT_EQ(operation->path().front(), Cell(33, 33));
    EXPECT_EQ(operation->path().back(), Cell(23, 33));
}

TEST_F(Walking, DirectSteeringRunsWhereThePathLeadsStraightOn) {
    auto* controller = gamePlayerController::Inst();
    controller->generatePathPoints(28, 36);
    controller->moveNextPathPoint();
    // The way leads straight down from row 33, so one run request, 3013, covers two cells and
    // names row 35.
    EXPECT_EQ(server.next(3013).recog, 28 | 35 << 16);
}

TEST_F(Walking, PathMarksReplaceTheFormerOnes) {
    auto* controller = gamePlayerController::Inst();
    for (const int row : {35, 36}) {
        controller->generatePathPoints(28, row);
        controller->showPathPoint();
    }
    const auto* marks = sceneGraph::Inst()->mapGroup()->findChild("path_marks");
    ASSERT_TRUE(marks);
    // The paths have two and three cells. Five marks would mean that the first set was left
    // behind.
    EXPECT_EQ(marks->children().size(), 3u);
}

TEST_F(Walking, LeavingTheWorldEmptiesItForTheNextEntry) {
    addMonster({.id = 7, .cell = {30, 33}, .name = "Goblin"});
    addDrop(8, {30, 35});
    // The world is left in the middle of a walk, with a monster and a drop still in it.
    tapCell({26, 33});
    gameStateMgr::Inst()->SetGameState(gameState::kLogin);
    game.step(2);
    EXPECT_EQ(actorManager::Inst()->GetActorNum(), 0u);
    EXPECT_FALSE(gamePlayerController::Inst()->mainPlayer());
}

// Starts in the world state, without a map or a player.
class Arriving : public WorldTest {
protected:
    // WorldTest::SetUp() is not called, as it would bring in the hero whose arrival is tested
    // here.
    void SetUp() override { enterWorldState(); }
    void nameHero() {
        server.send({.id = 50, .recog = kHeroId, .body = base::ByteWriter().u32(0x02000200).str()});
    }
    void showHero() { addPlayer({.id = kHeroId, .cell = {5, 5}, .name = kHeroName, .look = 2}); }
    void expectBoundOnce() {
        EXPECT_EQ(heroActor().GetAnimationID(), 2);
        EXPECT_EQ(playerManager::Inst()->mainPlayerId(), kHeroId);
        // Naming him once more must not repeat request 81, so exactly one is found in all.
        nameHero();
        EXPECT_EQ(server.takeAll(81).size(), 1u);
    }
};

TEST_F(Arriving, HeroIsNamedAndThenSeen) {
    nameHero();
    // A name alone makes no main player; the actor has to appear as well.
    EXPECT_FALSE(gamePlayerController::Inst()->mainPlayer());
    showHero();
    expectBoundOnce();
}

TEST_F(Arriving, HeroIsSeenAndThenNamed) {
    showHero();
    nameHero();
    expectBoundOnce();
}

TEST_F(Arriving, NothingHappensWithoutAHeroOrAGrid) {
    game.tapAt({600, 300});
    // A confirmation with no step open, and messages for an actor that does not exist, must be
    // ignored.
    server.sendLine("+GOOD/0");
    for (const int id : {28, 34, 42, 53, 633}) server.send({.id = id, .recog = -1, .body = "x"});
    addMonster({.id = 7, .cell = {3, 3}, .name = "Goblin"});
    // Id 7 belongs to a monster, which must not become the main player.
    server.send({.id = 50, .recog = 7});
    EXPECT_FALSE(gamePlayerController::Inst()->mainPlayer());

    showHero();
    nameHero();
    // The hero is bound now, but no map is loaded, so a tap finds no path.
    game.tapAt({600, 300});
    EXPECT_THAT(confirmSteps(), IsEmpty());
}

}  // namespace
