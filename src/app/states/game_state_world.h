// The world state: it builds the world scene and hands the connection to the features.
#pragma once

#include "app/states/world_steps.h"
#include "common/state/game_state.h"

class gameStateWorld : public gameState {
public:
    explicit gameStateWorld(app::WorldSteps steps)
        : gameState(kWorld, "gameStateWorld"), steps_(std::move(steps)) {}

    void onEnter() override { steps_.enter(); }
    void onExit() override { steps_.leave(); }

private:
    app::WorldSteps steps_;
};
