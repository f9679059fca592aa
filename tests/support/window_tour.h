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
    // What shows the window that open() opened: the window or panel that holds its widget, then whatever else
    // came up with it, such as a second pop-up. Each is a child of the scene, of the window host, of the main
    // screen or of the overlay.
    std::vector<engine::Node*> windowRoots(const harness::WindowCase& window) const;
    // What they show, as harness::screenRecord writes it, with the interface pictures by their short names
    // and each playing animation by its number rather than its frame of the moment.
    std::string record(const harness::WindowCase& window) const;
    void leave(const harness::WindowCase& window);
    // Until nothing slides and nothing is awaited.
    void comeToRest();

    const harness::Peers peers{game, standin};

private:
    void take(const harness::Move& move);

    // The windows and panels shown before the window opened.
    std::vector<std::weak_ptr<engine::Node>> shownBefore_;
};
