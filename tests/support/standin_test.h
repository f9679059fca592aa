// The fixture of scenarios in which the real client meets the stand-in server, from the first logo on.
#pragma once

#include "standin/server/standin.h"
#include "support/game_test.h"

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
