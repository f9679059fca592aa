// The login state: account, server and role are chosen, up to the hand-over to the game server.
#pragma once

#include "common/state/game_state.h"

class gameStateLogin : public gameState {
public:
    gameStateLogin() : gameState(kLogin, "gameStateLogin") {}

    void onEnter() override;
};
