// The start-up state: the logos, then the version check and the patch update.
#pragma once

#include "common/state/game_state.h"
#include "platform/host_message.h"

class gameStateActive : public gameState {
public:
    gameStateActive() : gameState(kStartUp, "gameStateActive") {}

    void onEnter() override;
    void onExit() override;

    // Goes on once the last logo has gone.
    static void runNextAction();
    // The host's answer to "appLaunchNotify".
    static void recvData(const platform::HostValues& values);
    // What the later states rely on, also when start-up is skipped.
    static void prepareForPlay();
};
