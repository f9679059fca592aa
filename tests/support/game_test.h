// The fixture of scenarios on the real client: no window, a stepped clock, and a scripted server.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/state/game_state.h"
#include "support/driver.h"
#include "support/fake_server.h"

namespace harness {

// The driver, on the whole application.
class Game : public Driver {
public:
    explicit Game(gameState::Id firstState);

    // By string id. Of a format, each stretch of text between its conversions must show.
    bool showsString(int id, const Target& within = {}) const;
    void tapString(int id, const Target& within = {});
    // Whether the busy indicator is up.
    bool isBusy() const;
    // How often the game has had the host start it again.
    int restarts() const;
};

}  // namespace harness

class GameTest : public testing::Test {
protected:
    // What requests carry in Param4 after enterWorldState().
    static constexpr int kSession = 4711;

    // By default the application has launched into an empty scene and no state.
    explicit GameTest(gameState::Id firstState = gameState::kNone);

    // Connects to `server` and enters the world state, as the end of the login road does. No map is loaded
    // and no player exists yet.
    void enterWorldState();

    harness::Game game;
    FakeServer server;
};
