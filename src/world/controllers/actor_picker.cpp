/*
 * Turns the end of a touch into the current pick. The touch is moved from the screen into the
 * world by taking off the world root's position, and the actor manager is asked who stands there.
 * Either that actor or the ground cell becomes the pick. A ground pick lapses after about 3.5
 * seconds of ticks, while a picked actor stays until it is replaced or cleared.
 */
#include "world/controllers/actor_picker.h"

#include "engine/scene/node.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor.h"
#include "world/actors/monster_manager.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"

namespace {

constexpr float kGroundPickSeconds = 3.5f;

actorPicker::Kind kindOf(const gameActor& actor) {
    switch (actor.GetType()) {
        case kActorMonster:
            return actorPicker::kMonster;
        case kActorNpc:
            return actorPicker::kNpc;
        default:
            return actorPicker::kPlayer;
    }
}

}  // namespace

actorPicker* actorPicker::Inst() {
    return base::singleton<actorPicker>();
}

actorPicker::Pickable actorPicker::Pickable::of(const gameActor& actor) {
    return {kindOf(actor), actor.GetMapX(), actor.GetMapY(), actor.GetID()};
}

void actorPicker::Assign(const Pickable& pick) {
    current_ = pick;
    secondsLeft_ = kGroundPickSeconds;
}

// Resets the kind alone. The cell and the id keep their old values, so the kind must be read
// first.
void actorPicker::Clear() {
    current_.kind = kNone;
}

void actorPicker::Tick(float dt) {
    if (current_.kind != kGround) return;
    if (secondsLeft_ > 0) {
        secondsLeft_ -= dt;
    } else {
        Clear();
    }
}

void actorPicker::HandleTouchEndEvent(const engine::Touch& touch) {
    findPickable(touch.position - sceneGraph::Inst()->worldRoot()->position());
}

void actorPicker::findPickable(engine::Vec2 worldPosition) {
    const int hero = gamePlayerController::Inst()->mainPlayerId();
    const gameActor* actor = actorManager::Inst()->Pick(worldPosition, hero);
    // A touch on the hero counts as one on the ground below. One on the own summon matches neither
    // branch and leaves the pick as it was.
    if (!actor || actor->GetID() == hero) {
        const auto cell = sceneManager::WorldPos2MapPos(worldPosition);
        Assign({kGround, cell.x, cell.y, current_.id});
    } else if (actor->GetID() != monsterManager::Inst()->ownSummonId()) {
        Assign(Pickable::of(*actor));
    }
}
