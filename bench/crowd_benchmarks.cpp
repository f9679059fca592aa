#include "crowd.h"
#include "draw_calls.h"
#include "engine/application.h"
#include "figures.h"
#include "net/frames.h"

using namespace bench;
using engine::application::render;

namespace {

constexpr double kMilliseconds = 1000;
constexpr int kFrames = 60;

// The mean seconds of a frame's update and of working out its draw calls.
double ownSeconds(Crowd& crowd) {
    double seconds = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        seconds += crowd.walk();
        seconds += secondsOf(DrawCalls::listOnly);
    }
    EXPECT_GT(crowd.walkingShare(), 0.9);
    return seconds / kFrames;
}

double ownSecondsOfCrowd(int size) {
    const auto numbers = inOwnProcess([size] {
        Crowd crowd(size);
        return std::vector{ownSeconds(crowd)};
    });
    return numbers.empty() ? NAN : numbers.front();
}

}  // namespace

TILEREALM_BENCHMARK(crowd_vs_bare) {
    record(state, {"crowd_vs_bare", "frame_ms", "bare_ms", "own_ms", "sdl_calls"}, [] {
        Crowd crowd;
        crowd.game.picture("bench_crowd");
        const DrawCalls sample = DrawCalls::ofNextFrame();
        EXPECT_TRUE(sample.isFaithful());

        double client = 0;
        double bare = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            client += crowd.walk();
            client += secondsOf(render);
            const DrawCalls calls = DrawCalls::ofNextFrame();
            bare += secondsOf([&] { calls.replay(); });
        }
        return std::vector{client / bare, client / kFrames * kMilliseconds, bare / kFrames * kMilliseconds,
                           ownSeconds(crowd) * kMilliseconds, static_cast<double>(sample.size())};
    });
}

TILEREALM_BENCHMARK(crowd_growth) {
    record(state, {"crowd_growth", "100_actors_ms", "1000_actors_ms"}, [] {
        // The smaller crowd's frame takes half a millisecond, which a busy machine easily disturbs.
        constexpr int kTurns = 7;
        std::vector<double> few;
        std::vector<double> many;
        for (int turn = 0; turn < kTurns; ++turn) {
            few.push_back(ownSecondsOfCrowd(100));
            many.push_back(ownSecondsOfCrowd(1000));
            EXPECT_FALSE(std::isnan(few.back() + many.back()));
        }
        return std::vector{median(many) / median(few), median(few) * kMilliseconds,
                           median(many) * kMilliseconds};
    });
}

// The worst frame of ten seconds counts, except those in which the client writes its heartbeat.
TILEREALM_BENCHMARK(steady_allocations) {
    record(state, {"steady_allocations", "frames_that_allocate"}, [] {
        constexpr int kSteadyFrames = 600;
        Crowd crowd;
        const auto allocationsOfFrame = [&crowd] {
            const size_t before = allocationCount();
            crowd.game.step();
            DrawCalls::listOnly();
            const size_t count = allocationCount() - before;
            return crowd.sentHeartbeat() ? 0 : static_cast<double>(count);
        };
        // Everybody comes to a stand, and every picture of the standing figures is shown once.
        for (int frame = 0; frame < 2 * kFrames; ++frame) allocationsOfFrame();

        std::vector<double> counts(kSteadyFrames);
        std::ranges::generate(counts, allocationsOfFrame);
        return std::vector{std::ranges::max(counts),
                           static_cast<double>(kSteadyFrames - std::ranges::count(counts, 0))};
    });
}

// The whole update of that frame counts, as it is there that the actors set off.
TILEREALM_BENCHMARK(receive_frame) {
    record(state, {"receive_frame", "receive_ms"}, [] {
        constexpr int kReceives = 31;
        Crowd crowd;
        std::vector<double> seconds;
        for (int receive = 0; receive < kReceives; ++receive) {
            crowd.game.run(2);
            seconds.push_back(crowd.receiveSteps(net::kReceiveRingSize));
            crowd.game.step();
            EXPECT_EQ(crowd.walkingShare(), 1);
        }
        return std::vector{median(seconds) / kFrameSeconds, median(seconds) * kMilliseconds};
    });
}

TILEREALM_BENCHMARK(crowd_memory) {
    record(state, {"crowd_memory"}, [] {
        Crowd crowd;
        for (int frame = 0; frame < kFrames; ++frame) {
            crowd.walk();
            render();
        }
        return std::vector{residentMegabytes()};
    });
}
