// The fixture that visits the windows of window_table.h, as a role whose lists are all full.
#pragma once

#include "support/standin_test.h"
#include "support/window_table.h"

class WindowTour : public StandinTest {
protected:
    // From the first logo on.
    void reach(harness::WindowCase::Place place);
    // The map's pictures come over HTTP, which game time would outrun.
    void awaitGround();
    // Bag, warehouse, buffs, chat and the list of nearby players. The role must be in town.
    void fillLists();

    // Up to the moment before the window opens.
    void approach(const harness::WindowCase& window);
    // Approaches it, opens it and lets it come to rest. False when it does not show.
    bool open(const harness::WindowCase& window);
    void leave(const harness::WindowCase& window);
    // Until nothing slides and nothing is awaited.
    void comeToRest();

    const harness::Peers peers{game, standin};

private:
    void take(const harness::Move& move);
};
