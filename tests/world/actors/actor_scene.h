// The fixture of the scenarios about other actors: the hero stands on the town square, and others come to
// him.
#pragma once

#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/game_actor_npc.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

class ActorScene : public WorldTest {
protected:
    // Each brings the actor into view and waits for its frames.
    gameActorPlayer& meetPlayer(const Actor& who) {
        addPlayer(who);
        return arrived<gameActorPlayer>(who.id);
    }
    gameActorMonster& meetMonster(const Actor& who) {
        addMonster(who);
        return arrived<gameActorMonster>(who.id);
    }
    gameActorNpc& meetNpc(const Actor& who) {
        addNpc(who);
        return arrived<gameActorNpc>(who.id);
    }

    void dress(const gameActor& player, int cloth, int weapon, int wings = 0) {
        server.send(
            {.id = 41, .recog = player.GetID(), .param1 = cloth << 24 | weapon << 8, .param2 = wings << 16});
    }

    // A message of the usual shape: an actor, a cell and a direction.
    void report(int id, const gameActor& actor, Cell cell, int direction = 0) {
        server.send(
            {.id = id, .recog = actor.GetID(), .param1 = cell.x, .param2 = cell.y, .param3 = direction});
    }

    void waitForAction(const gameActor& actor, ActorAction action) {
        game.runUntil([&] { return actor.GetAction() == action; }, 5);
    }

    void waitForFrames(const actorSequenceFrameAnim* sprite) {
        game.runUntil(
            [&] { return actorSequFrameAnimManager::Inst()->isLoaded(sprite->kind(), sprite->animId()); });
    }

    static bool standsOn(const gameActor& actor, Cell cell) {
        return actor.cell() == cell &&
               actor.GetNode()->position() == engine::Vec2(cell.x * 64 + 32, -cell.y * 32 - 16);
    }

private:
    template <class Kind>
    Kind& arrived(int id) {
        auto* actor = actorManager::Inst()->GetActor<Kind>(id);
        if (!actor) throw std::runtime_error("the actor has not come into view");
        waitForFrames(actor->GetAnimation());
        game.step();
        return *actor;
    }
};
