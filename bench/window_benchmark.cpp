#include "engine/application.h"
#include "engine/render/texture.h"
#include "figures.h"
#include "support/window_tour.h"

using namespace bench;
using engine::application::render;
using harness::WindowCase;

namespace {

class TimedTour : public Scenario<WindowTour> {
public:
    // In frames: the first opening in this process, and the median of those after it.
    std::vector<double> measure(const WindowCase& window) {
        constexpr int kLaterOpenings = 5;
        reach(window.place);
        const double first = framesToOpen(window);
        std::vector<double> later(kLaterOpenings);
        std::ranges::generate(later, [&] { return framesToOpen(window); });
        return {first, median(later)};
    }

private:
    // The tap, the updates until the window is there, and drawing it. The server's time does not count.
    double framesToOpen(const WindowCase& window) {
        constexpr int kPatienceInFrames = 120;
        approach(window);
        render();
        double seconds = secondsOf([&] { window.open.commit(peers); });
        int frames = 0;
        do {
            standin.advance(game.kFrame);
            engine::textures::waitForLoads();
            seconds += secondsOf([] { engine::application::step(harness::Driver::kFrame); });
        } while (!game.shows(window.widget) && ++frames < kPatienceInFrames);
        seconds += secondsOf(render);

        EXPECT_TRUE(game.shows(window.widget)) << window.name;
        comeToRest();
        leave(window);
        return seconds / kFrameSeconds;
    }
};

}  // namespace

TILEREALM_BENCHMARK(window_open) {
    record(state, {"window_open_first", "window_open_again"}, [] {
        const char* only = std::getenv("TILEREALM_WINDOW");
        std::vector<double> slowest{0, 0};
        for (const WindowCase& window : harness::allWindows()) {
            if (only && window.name != only) continue;
            // Each is the first that its process opens, so none profits from what another has loaded.
            const auto frames = inOwnProcess([&] { return TimedTour().measure(window); });
            if (frames.empty()) return frames;
            fmt::print(stderr, "    {:22} first {:.2f}  again {:.2f}\n", window.name, frames[0], frames[1]);
            slowest = {std::max(slowest[0], frames[0]), std::max(slowest[1], frames[1])};
        }
        return slowest;
    });
}
