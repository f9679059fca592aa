// Every window and pop-up: how it is filled, opened and left. A new window gets a row in window_table.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace standin {
class Standin;
}

namespace harness {

class Game;

struct Peers {
    Game& game;
    standin::Standin& standin;
};

// One thing that the player or the server does. It comes in two halves so that the second can be timed.
struct Move {
    using Action = std::function<void(const Peers&)>;

    // For a tap, all up to the finger going down.
    Action prepare = [](const Peers&) {};
    // The decisive moment, such as the finger lifting. It runs no frame.
    Action commit = [](const Peers&) {};
};

struct WindowCase {
    enum Place { kWorld, kServerPanel };

    std::string name;
    // Shown only while the window is.
    std::string widget;
    // What leads from `place` to the control that opens it.
    std::vector<Move> approach;
    Move open;
    // Back to where the approach began.
    std::vector<Move> leave;
    Place place = kWorld;
};

std::span<const WindowCase> allWindows();
// Every row once more, as the values of a test suite that runs once for each window, and the row's name as
// the name of its test.
std::vector<const WindowCase*> windowRows();
struct WindowRowName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return info.param->name;
    }
};

}  // namespace harness
