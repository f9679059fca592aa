/*
 * Keeps the actors in a map by id and their nodes in a separate list in drawing order. Creation
 * enters an actor in both and removal takes it out of both, so the two must change together. Each
 * Tick first updates the actors, then sorts the list by their new positions and hands out z
 * values.
 */
#include "world/actors/actor_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/stage.h"
#include "world/animation/actor_sequence_frame_anim.h"

namespace {

// A higher y sorts first and so gets the lower z.
bool zOrderCmpFun(const engine::Node* first, const engine::Node* second) {
    return first->position().y > second->position().y;
}

}  // namespace

actorManager* actorManager::Inst() {
    return base::singleton<actorManager>();
}

// Affects actors adopted from now on; nodes that already exist are not moved to the new layer.
void actorManager::setActorLayer(engine::Node* layer) {
    layer_ = layer;
}

void actorManager::adopt(const std::shared_ptr<gameActor>& actor) {
    // CreateActor has already refused an id in use; emplace would otherwise keep the old actor
    // while the list gained the new node.
    actors_.emplace(actor->GetID(), actor);
    drawList_.push_back(actor->GetNode());
    if (layer_) layer_->addChild(actor->GetNode()->ref());
}

int actorManager::RemoveActor(int id) {
    auto entry = actors_.extract(id);
    if (!entry) return -1;
    auto* node = entry.mapped()->GetNode();
    std::erase(drawList_, node);
    node->removeFromParent();
    // Tick may still hold a plain pointer to this actor, so the last reference must outlast the
    // frame.
    engine::stage::keepUntilFrameEnd(std::move(entry.mapped()));
    return 1;
}

// Starts from the first entry each time, as every removal takes its entry out of the map.
void actorManager::Cleanup() {
    while (!actors_.empty()) RemoveActor(actors_.begin()->second->GetID());
}

gameActor* actorManager::GetActor(int id) const {
    const auto found = actors_.find(id);
    return found != actors_.end() ? found->second.get() : nullptr;
}

int actorManager::GetActorIdByPos(int column, int row) const {
    for (const auto& [id, actor] : actors_) {
        // The map runs by ascending id, so the first match has the lowest.
        if (actor->GetMapX() == column && actor->GetMapY() == row) return actor->GetID();
    }
    return 0;
}

gameActor* actorManager::Pick(engine::Vec2 point, int behind) const {
    gameActor* hidden = nullptr;
    for (const auto& [id, actor] : actors_) {
        if (actor->GetType() == kActorDropItem || actor->GetType() == kActorEffect) continue;
        // The box is relative to the node, so the point is shifted: 110 with a node at 100 tests
        // 10.
        if (!actor->GetAnimation()->GetBoundingBox().contains(point - actor->GetNode()->position())) continue;
        // The keys are unsigned; a plain comparison would turn the default -1 into 4294967295,
        // while this one matches it to no id.
        if (std::cmp_not_equal(id, behind)) return actor.get();
        hidden = actor.get();
    }
    return hidden;
}

void actorManager::Tick(float dt) {
    // A tick runs the controllers' callbacks, which may add and remove actors.
    ticking_.clear();
    // Looping over a copy keeps the iteration valid when actors_ changes. An actor added meanwhile
    // waits for the next tick; one removed is still ticked.
    for (const auto& [id, actor] : actors_) ticking_.push_back(actor.get());
    for (auto* actor : ticking_) actor->Tick(dt);
    zOrderSorting();
}

// An insertion sort: it is stable, needs no memory, and is linear on a list that the last frame left sorted.
void actorManager::zOrderSorting() {
    for (auto next = drawList_.begin(); next != drawList_.end(); ++next) {
        if (next == drawList_.begin() || !zOrderCmpFun(*next, *(next - 1))) continue;
        // Moves the node behind those of equal y, which keeps their order. Heights 30, 20, 25
        // become 30, 25, 20.
        std::rotate(std::upper_bound(drawList_.begin(), next, *next, zOrderCmpFun), next, next + 1);
    }
    int z = 0;
    for (auto* node : drawList_) {
        if (node->z() != z) node->setZ(z);
        ++z;
    }
}
