// Starts and ends the application. The program and the test harness both come through here.
#pragma once

#include <functional>
#include <string>

#include "common/state/game_state.h"
#include "engine/application.h"

namespace app {

struct LaunchOptions {
    std::string resources;  // the packaged tree
    std::string data;       // the writable folder; made when missing
    std::string account;    // empty: the user's login name
    engine::WindowOptions window;
    // A later state skips the logos and the update; kNone leaves an empty scene.
    gameState::Id firstState = gameState::kStartUp;
    // Called when the game asks for a restart, with the settings already saved.
    std::function<void()> restart;
};

// Set in the environment of the program that a restart starts, such as a change of role or a reconnection: to
// the player that is still the same run.
inline constexpr const char* kRestartedVariable = "TILEREALM_RESTARTED";

// Once a process. Returns an empty text, or one line on why the application cannot start.
std::string launch(const LaunchOptions& options);

// Saves the settings, ends the background work and closes the window.
void shutDown();

// Such as "1.0.0".
const char* version();

}  // namespace app
