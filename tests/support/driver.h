// Runs the engine without a window, on a stepped clock, and works it with real touches and keys.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace harness {

// A node, or the name of a shown one. A name may be a path, "window/row/button", whose parts lie at any depth
// below each other. Of several matches, the first in the topmost window is meant.
struct Target {
    Target() = default;
    Target(const char* name) : path(name) {}
    Target(std::string_view name) : path(name) {}
    Target(std::string name) : path(std::move(name)) {}
    Target(engine::Node* target) : node(target) {}
    Target(engine::Node& target) : node(&target) {}

    std::string path;
    std::optional<engine::Node*> node;
};

// The folder of bin/, resources/ and served/. Ends in "/".
std::string buildFolder();

// Whatever cannot be done fails the test and lets it go on, and so does every base::Problem that is not
// expected. Points are in screen points. Every input is followed by one frame.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    // 2024-03-06 12:00:00 UTC, a Wednesday; the time zone is UTC.
    static constexpr int64_t kStartMilliseconds = 1'709'726'400'000;

    // Starts and ends something larger than the bare engine.
    struct Program {
        // Returns an empty text, or why it could not start.
        std::function<std::string(const std::string& resources, const std::string& writableFolder)> start;
        std::function<void()> shutDown;
    };

    // The engine with an empty scene of 1136 by 640 points, on the baked resources.
    Driver();
    explicit Driver(Program program);
    ~Driver();

    // A temporary folder, searched before the baked resources and removed afterwards. Ends in "/".
    const std::string& writableFolder() const;
    void writeFile(std::string_view relativePath, std::string_view content) const;
    engine::Scene& scene() const;

    // --- Time. Nothing is drawn, and background pictures arrive in the frame after their request.

    void step(int frames = 1);
    void run(float seconds);
    // One frame that takes `seconds`, as when the game stalls: each timer that is due runs once.
    void stall(float seconds);
    // Runs at most `seconds` of game time, then gives other threads some real time. Fails when it never
    // holds.
    bool runUntil(const std::function<bool()>& condition, float seconds = 10);
    // The same with the clock standing still, for work of other threads that a time-out must not overtake.
    bool waitFor(const std::function<bool()>& condition);
    // Called before every frame, for peers such as a server.
    void onFrame(std::function<void(float dt)> hook);

    // --- Touch. A target is scrolled into sight first. It fails when missing, or when another node takes the
    // touch.

    void tap(const Target& target);
    void tap(const Target& target, const Target& within);
    // Prefers a text that is equal to one that only contains it.
    void tapText(std::string_view text, const Target& within = {});
    void hold(const Target& target, float seconds);
    // Rests before it lets go, so that nothing coasts on.
    void drag(const Target& target, engine::Vec2 by);
    void wheel(const Target& target, float steps);
    // Leaves the finger down, and returns where.
    std::optional<engine::Vec2> press(const Target& target, int finger = 0);

    // These go to whatever lies there.
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Lets go in full motion.
    void flick(engine::Vec2 from, engine::Vec2 to);
    void wheel(engine::Vec2 point, float steps);
    void pressAt(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(int finger = 0);

    // --- Keyboard

    // Into the edit box that is being edited.
    void type(std::string_view text);
    // Taps an edit box and replaces its text.
    void fill(const Target& box, std::string_view text);
    void pressKey(engine::Key key);
    void pressEnter() { pressKey(engine::Key::Enter); }

    // --- Looking. What a list has scrolled out of sight counts as shown; another page of a page view does
    // not.

    bool shows(const Target& target) const;
    bool showsText(std::string_view part, const Target& within = {}) const;
    // The node's own text, or else the texts inside it, joined by spaces.
    std::string textOf(const Target& target) const;
    std::vector<std::string> texts(const Target& within = {}) const;
    // Null when none of that name and type is shown.
    template <class T = engine::Node>
    T* find(const Target& target) const {
        for (engine::Node* node : findAll(target)) {
            if (T* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    std::vector<engine::Node*> findAll(const Target& target) const;
    // The shown nodes that have a name or a text or take touches, one a line.
    std::string dump() const;

    // Saves what the window shows as build/screens/<name>.png.
    void picture(std::string_view name);
    engine::Color colorAt(engine::Vec2 point);
    void resize(int width, int height);

    // --- Problems whose report contains `part`

    // Fails at the end of the test when none was reported.
    void expectProblem(base::Problem problem, std::string_view part = {});
    void allowProblem(base::Problem problem, std::string_view part = {});

private:
    struct State;

    void frame(float dt);
    void slide(engine::Vec2 from, engine::Vec2 to);
    engine::Node* require(const Target& target) const;
    engine::Node* choose(const std::vector<engine::Node*>& candidates, std::string_view what) const;
    // Null for everywhere; nothing when `within` is not shown.
    std::optional<engine::Node*> scope(const Target& within) const;

    std::unique_ptr<State> state_;
};

}  // namespace harness
