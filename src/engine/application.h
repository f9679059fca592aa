// The window and the frame loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1136;
    int height = 640;
    // Draws in software into memory and opens no window.
    bool headless = false;
};

// A copy of the window's pixels, row by row from the top.
struct Picture {
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool savePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

namespace application {

// Returns an empty text, or why the window or the typeface is not to be had.
std::string start(const WindowOptions& options);
// Ends the background work, drops the scene and closes the window. Nodes and textures that outlive it stay
// valid objects.
void shutDown();

// Runs frames until the window is closed or quit() is called.
void run();
// Safe in a signal handler.
void quit();
void setFrameInterval(float seconds);

// What a frame of run() took, in seconds. On the wall clock: its update, drawing the scene, and handing the
// picture to the window, which waits for the driver to finish it. `processor` is the time that all the
// program's threads spent meanwhile, the driver's among them, however many cores they were spread over.
struct FrameTimes {
    double update = 0;
    double draw = 0;
    double present = 0;
    double processor = 0;
};
// Called after each frame of run(), before it waits for the next. Null stops it.
void setFrameObserver(std::function<void(const FrameTimes&)> observer);
// Minimising and restoring the window. No frames run between the two.
void setBackgroundHandlers(std::function<void()> onBackground, std::function<void()> onForeground);

// One frame without drawing: the frozen clock, posts and finished loads, actions, updates, timers, and last
// the release of what was removed.
void step(float dt);
void render();
Picture capture();
void resizeWindow(int width, int height);

}  // namespace application
}  // namespace engine
