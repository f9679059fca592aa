// The fixture of scenarios in which the real client meets the stand-in server, from the first logo on.
#pragma once

#include <string_view>

#include "standin/server/standin.h"
#include "support/game_test.h"

class playerItemController;
struct PlayerSample;

class StandinTest : public GameTest {
protected:
    StandinTest();

    // Each goes on from wherever the game is, with real taps.
    // Through logos and update to the server panel, with the announcements closed.
    void reachServerPanel();
    void reachRoleScreen();
    // With the account's ready-made role.
    void reachWorld();
    // With a role created on the spot, as far as its start screen.
    void reachWorldAsNewRole(int job = 0);

    // Advanced before every frame.
    standin::Standin standin;
};

// In the world with the ready-made role, once its bag has come.
class StandinBelongingsTest : public StandinTest {
protected:
    StandinBelongingsTest();
    void SetUp() override;
    // The item id of the first bag item of that name, or -1.
    int idOf(std::string_view name) const;

    playerItemController& items;
    const PlayerSample& player;
};
