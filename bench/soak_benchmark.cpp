#include <malloc.h>

#include "draw_calls.h"
#include "figures.h"
#include "standin/modules/combat/combat_module.h"
#include "support/window_tour.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_map_controller.h"

using namespace bench;
using harness::WindowCase;

namespace {

// A round has two map changes. The time spent in the windows comes on top of the two hours of fighting.
constexpr int kRounds = 100;
constexpr int kFightSeconds = 2 * 60 * 60 / kRounds;
constexpr int kSecondsBetweenPictures = 6;
// The figure's base is the first round that ends after it.
constexpr double kBaselineSeconds = 10 * 60;

// What is allocated, as against what the allocator holds on to.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

class Soak : public Scenario<WindowTour> {
public:
    std::vector<double> play() {
        reach(WindowCase::kWorld);
        int kills = 0;
        standin.realm().module<standin::CombatModule>().onKill([&kills](auto&, auto&) { ++kills; });
        double seconds = 0;
        double inTheFight = 0;
        game.onFrame([&](float dt) {
            seconds += dt;
            if (inTheFight == 0 && seconds >= kBaselineSeconds) inTheFight = residentMegabytes();
        });

        // Both ends of the figure are taken just after the windows, when their pictures are in memory. In the
        // fight, the picture cache has given back those of the windows.
        double baseline = 0;
        for (int round = 0; round < kRounds && !HasFailure(); ++round) {
            round % 2 == 0 ? travel("C002", "54 30") : travel("C003", "13 23");
            fight();
            travel("C001", "28 33");
            visitWindows();
            if (baseline == 0 && seconds >= kBaselineSeconds) baseline = residentMegabytes();
            if (round < 10 || round % 10 == 9) {
                fmt::print(stderr, "    round {}, minute {:.0f}: {:.1f} MB resident, {:.1f} MB allocated\n",
                           round + 1, seconds / 60, residentMegabytes(), heapMegabytes());
            }
        }
        EXPECT_GT(kills, kRounds);
        const double last = residentMegabytes();
        return {last / baseline, baseline, last, inTheFight, seconds / 3600, static_cast<double>(kills)};
    }

private:
    void travel(const std::string& map, std::string_view cell) {
        standin.runCommand(fmt::format("goto {} {}", map, cell));
        game.runUntil([&] { return gameMapController::Inst()->currentMapCode() == map && !game.isBusy(); });
        awaitGround();
    }

    void fight() {
        robotOperate::Inst()->EnableRobotRun(true);
        for (int second = 0; second < kFightSeconds; second += kSecondsBetweenPictures) {
            game.run(kSecondsBetweenPictures);
            DrawCalls::listOnly();
        }
        robotOperate::Inst()->EnableRobotRun(false);
        if (game.shows("backcity")) game.tap("backcity");
        comeToRest();
    }

    void visitWindows() {
        fillLists();
        for (const WindowCase& window : harness::allWindows()) {
            if (window.place != WindowCase::kWorld || HasFailure()) continue;
            SCOPED_TRACE(window.name);
            open(window);
            DrawCalls::listOnly();
            leave(window);
        }
    }
};

}  // namespace

TILEREALM_BENCHMARK(soak_growth) {
    record(state,
           {"soak_growth", "after_ten_minutes_mb", "at_the_end_mb", "fighting_at_minute_ten_mb",
            "simulated_hours", "kills"},
           [] { return Soak().play(); });
}
