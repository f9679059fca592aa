/*
 * Writes suspend and resume to the crash log under the state's name.
 */
#include "common/state/game_state.h"

#include "platform/crash_log.h"

void gameState::onGameSuspend() const {
    platform::crashLog(name_, "onGameSuspend");
}

void gameState::onGameResumed() const {
    platform::crashLog(name_, "onGameResumed");
}
