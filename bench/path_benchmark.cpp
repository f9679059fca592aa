#include <gtest/gtest.h>

#include <random>

#include "figures.h"
#include "support/plain_path_finder.h"
#include "world/map/map_data_2d_rect_grid.h"
#include "world/map/path_find_a_star.h"

using namespace bench;

namespace {

constexpr int kSide = 500;
constexpr int kStart = 20;
constexpr int kGoal = 450;

// 20% obstacles, with the start's neighbourhood free.
std::vector<mapData2DRectGrid::Cell> randomCells() {
    constexpr unsigned kObstaclePercent = 20;
    std::mt19937 dice(1);
    std::vector<mapData2DRectGrid::Cell> cells(size_t{kSide} * kSide);
    for (auto& cell : cells) cell.obstacle = dice() % 100 < kObstaclePercent;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) cells[(kStart + dy) * kSide + kStart + dx].obstacle = false;
    }
    return cells;
}

void surroundGoal(std::vector<mapData2DRectGrid::Cell>& cells, bool withWall) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            cells[(kGoal + dy) * kSide + kGoal + dx].obstacle = withWall && (dx != 0 || dy != 0);
    }
}

using Search = std::function<void()>;

// The medians of both sides' times, measured in turns.
std::pair<double, double> timesOf(const Search& plain, const Search& ours) {
    constexpr int kTurns = 5;
    std::vector<double> plainTimes;
    std::vector<double> ourTimes;
    for (int turn = 0; turn < kTurns; ++turn) {
        plainTimes.push_back(secondsOf(plain));
        ourTimes.push_back(secondsOf(ours));
    }
    return {median(plainTimes), median(ourTimes)};
}

}  // namespace

// Our search gives up at once, as the grid knows its regions. So that the ratio says something, our side also
// pays for finding them, which the game does only once a map.
TILEREALM_BENCHMARK(path_vs_plain) {
    record(state, {"path_vs_plain", "plain_ms", "ours_ms"}, [] {
        auto cells = randomCells();
        surroundGoal(cells, true);
        const mapData2DRectGrid grid(kSide, kSide, cells);
        const auto [plain, ours] =
            timesOf([&] { EXPECT_EQ(PlainPathFinder().FindPath(kStart, kStart, kGoal, kGoal, grid), 0); },
                    [&] {
                        EXPECT_EQ(pathFindAStar().FindPath(kStart, kStart, kGoal, kGoal,
                                                           mapData2DRectGrid(kSide, kSide, cells)),
                                  0);
                    });
        return std::vector{plain / ours, plain * 1000, ours * 1000};
    });
}

// A walk across nearly the whole map, by a planner that has searched before, as the game's one planner has.
TILEREALM_BENCHMARK(path_far) {
    record(state, {"path_far", "path_far_vs_plain", "plain_ms", "ours_ms", "points"}, [] {
        auto cells = randomCells();
        surroundGoal(cells, false);
        const mapData2DRectGrid grid(kSide, kSide, cells);
        EXPECT_TRUE(grid.mayConnect(kStart, kStart, kGoal, kGoal));

        PlainPathFinder plainPlanner;
        pathFindAStar ourPlanner;
        ourPlanner.FindPath(kStart, kStart, kGoal, kGoal, grid);
        const auto [plain, ours] = timesOf([&] { plainPlanner.FindPath(kStart, kStart, kGoal, kGoal, grid); },
                                           [&] { ourPlanner.FindPath(kStart, kStart, kGoal, kGoal, grid); });
        EXPECT_GT(ourPlanner.GetPathLength(), 0);
        EXPECT_EQ(ourPlanner.GetPathPoints(), plainPlanner.GetPathPoints());
        return std::vector{ours / kFrameSeconds, plain / ours, plain * 1000, ours * 1000,
                           static_cast<double>(ourPlanner.GetPathLength())};
    });
}
