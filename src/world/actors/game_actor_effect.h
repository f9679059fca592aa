// An effect that stands on a cell, such as a wall of fire or a portal.
#pragma once

#include "world/actors/game_actor.h"

class gameActorEffect : public gameActor {
public:
    struct Parameter {
        int effect = 0;  // an SfxId
        bool loop = true;
    };

    static constexpr ActorType kType = kActorEffect;

    gameActorEffect(int id, const Parameter& parameter);

    // Whatever the action, it starts the effect.
    void SetAction(int action) override;
    void SetCover(bool /*covered*/) override {}

private:
    bool loop_;
};
