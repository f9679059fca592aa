/*
 * Runs the program frame by frame and owns its window. run() drains the SDL events, calls step()
 * to move the engine on, draws and presents the picture, then sleeps until the next frame is due;
 * while the window is minimised only the events are read. The functions share one Application
 * through app(), apart from the quit flag. start() comes before run(), and shutDown() takes things
 * apart in an order that matters.
 */
#include "engine/application.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/text/typeface.h"
#include "engine/time/clock.h"

namespace engine::application {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// How soon a minimised program notices that it is restored or asked to quit.
constexpr std::chrono::milliseconds kBackgroundPoll{50};

// Kept out of Application so that quit() does nothing but store a value, as a signal handler must
// not build a singleton.
std::atomic<bool> quitting = false;

struct Application {
    Display display;
    Seconds frameInterval{1.f / 60};
    bool inBackground = false;
    std::function<void()> onBackground;
    std::function<void()> onForeground;
    std::function<void(const FrameTimes&)> frameObserver;
};

Application& app() {
    return *base::singleton<Application>();
}

void setInBackground(bool inBackground) {
    // SDL may report one change by several events, such as restored and then shown; the handler
    // runs only for the first.
    if (std::exchange(app().inBackground, inBackground) == inBackground) return;
    if (inBackground) input::cancelAllTouches();
    // A copy is called, so a handler may replace the handlers without destroying the function that
    // is running.
    if (const auto handler = inBackground ? app().onBackground : app().onForeground) handler();
}

void handleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return app().display.announceSize();
        case SDL_WINDOWEVENT_MINIMIZED:
            return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setInBackground(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return input::cancelAllTouches();
        default:
            return;
    }
}

void pollEvents() {
    const Display& display = app().display;
    if (!display.hasWindow()) return;
    input::syncTextInput(display.pixelsPerUnit());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowChange(event.window);
        } else {
            input::handleWindowEvent(event, display.pixelsPerUnit());
            // At once, or the keys that follow a click on a field within the same frame would be lost.
            input::syncTextInput(display.pixelsPerUnit());
        }
    }
}

// Of all the program's threads.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

std::string start(const WindowOptions& options) {
    if (std::string error = typeface::open(); !error.empty()) return error;
    Texture::Pixels::setUpDecoding(options.headless);
    return app().display.open(options);
}

void shutDown() {
    // Done while the scene still stands, since a node that has left it and has no fixed priority
    // is not told that its touch was cancelled.
    input::cancelAllTouches();
    input::clearFocus();
    stage::runScene(nullptr);
    stage::setOverlay(nullptr);
    http::shutDown();
    frame::dropLoads();
    frame::releaseKept();
    settings::flush();
    frame::dropPosts();
    audio::shutDown();
    app().display.close();
}

void run() {
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!quitting) {
        pollEvents();
        if (app().inBackground) {
            std::this_thread::sleep_for(kBackgroundPoll);
            // Otherwise the first step after a minute in the background would get a dt of 60
            // seconds.
            lastFrame = Clock::now();
            continue;
        }
        const double processorAtStart = processorSeconds();
        const auto now = Clock::now();
        step(Seconds(now - std::exchange(lastFrame, now)).count());
        const auto updated = Clock::now();
        Display& display = app().display;
        if (display.isOpen()) display.draw();
        const auto drawn = Clock::now();
        if (display.isOpen()) display.present();
        if (app().frameObserver) {
            using Precise = std::chrono::duration<double>;
            app().frameObserver({.update = Precise(updated - now).count(),
                                 .draw = Precise(drawn - updated).count(),
                                 .present = Precise(Clock::now() - drawn).count(),
                                 .processor = processorSeconds() - processorAtStart});
        }
        // A late frame is not made up for.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(app().frameInterval), Clock::now());
        std::this_thread::sleep_until(due);
    }
    // Lets run() be called again. A quit() that came before run() makes it end here without a
    // frame.
    quitting = false;
}

void quit() {
    quitting = true;
}

void setFrameInterval(float seconds) {
    app().frameInterval = Seconds(seconds);
}

void setFrameObserver(std::function<void(const FrameTimes&)> observer) {
    app().frameObserver = std::move(observer);
}

void setBackgroundHandlers(std::function<void()> onBackground, std::function<void()> onForeground) {
    app().onBackground = std::move(onBackground);
    app().onForeground = std::move(onForeground);
}

void step(float dt) {
    clock::advance(dt);
    // Counted first, so that a load that a post asks for is not answered within the same frame.
    const size_t loads = frame::pendingLoads();
    frame::runPosts();
    // With two loads pending and a third asked for by a post, the limit is 2 and the third waits
    // for the next step.
    frame::deliverLoads(loads);
    frame::runActions(dt);
    frame::runUpdates(dt);
    frame::runTimers(dt);
    frame::releaseKept();
    frame::releaseIdleTextures();
}

void render() {
    if (!app().display.isOpen()) return;
    app().display.draw();
    app().display.present();
}

Picture capture() {
    if (!app().display.isOpen()) return {};
    // Drawn anew but not presented. A closed display gives a picture of size 0, on which at() must
    // not be called.
    app().display.draw();
    return app().display.readPixels();
}

void resizeWindow(int width, int height) {
    app().display.resize(width, height);
}

}  // namespace engine::application
