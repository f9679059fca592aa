// Owns every actor, ticks them, and draws the lower ones over the higher ones.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "world/actors/game_actor.h"

class actorManager {
public:
    static actorManager* Inst();

    // The parent of every actor's node; null leaves new actors outside the scene.
    void setActorLayer(engine::Node* layer);

    // CreateActor<gameActorNpc>(id, {.look = 3}). Null, with nothing changed, when the id is in use.
    template <class Actor>
    Actor* CreateActor(int id, const typename Actor::Parameter& parameter) {
        if (GetActor(id)) return nullptr;
        auto actor = std::make_shared<Actor>(id, parameter);
        adopt(actor);
        return actor.get();
    }
    // 1, or -1 for an unknown id. The object lives until the frame ends. Its kind's registry is not told.
    int RemoveActor(int id);
    void Cleanup();

    gameActor* GetActor(int id) const;
    // Null also for an actor of another kind.
    template <class Actor>
    Actor* GetActor(int id) const {
        auto* actor = GetActor(id);
        return actor && actor->GetType() == Actor::kType ? static_cast<Actor*>(actor) : nullptr;
    }
    // The lowest id on that cell, or 0.
    int GetActorIdByPos(int column, int row) const;
    size_t GetActorNum() const { return actors_.size(); }
    // The player, monster or NPC of the lowest id whose figure covers this point of the actor layer. The
    // actor `behind` is found only where no other figure covers the point: the main player, whose figure
    // would otherwise hide every player and monster of a higher id that walks over or past it.
    gameActor* Pick(engine::Vec2 point, int behind = -1) const;

    void Tick(float dt);

private:
    void adopt(const std::shared_ptr<gameActor>& actor);
    void zOrderSorting();

    std::map<uint32_t, std::shared_ptr<gameActor>> actors_;
    std::vector<engine::Node*> drawList_;
    std::vector<gameActor*> ticking_;  // kept for its memory
    base::Weak<engine::Node> layer_;
};
