// The login state: account, server and role are chosen, up to the hand-over to the game server.
#pragma once

#include "common/state/game_state.h"
#include "platform/host_message.h"

class gameStateLogin : public gameState {
public:
    gameStateLogin() : gameState(kLogin, "gameStateLogin") {}

    void onEnter() override;

private:
    // The host's answer to "accountLogin", and its report of the device's address.
    static void accountLoginCallback(const platform::HostValues& values);
    static void wifiMacRecvCallback(const platform::HostValues& values);
};
