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

std::vector<mapData2DRectGrid::Cell> cellsWithWalledOffGoal() {
    constexpr unsigned kObstaclePercent = 20;
    std::mt19937 dice(1);
    std::vector<mapData2DRectGrid::Cell> cells(size_t{kSide} * kSide);
    for (auto& cell : cells) cell.obstacle = dice() % 100 < kObstaclePercent;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            cells[(kStart + dy) * kSide + kStart + dx].obstacle = false;
            cells[(kGoal + dy) * kSide + kGoal + dx].obstacle = dx != 0 || dy != 0;
        }
    }
    return cells;
}

}  // namespace

// Our search gives up at once, as the grid knows its regions. So that the ratio says something, our side also
// pays for finding them, which the game does only once a map.
TILEREALM_BENCHMARK(path_vs_plain) {
    record(state, {"path_vs_plain", "plain_ms", "ours_ms"}, [] {
        constexpr int kTurns = 3;
        const auto cells = cellsWithWalledOffGoal();
        const mapData2DRectGrid grid(kSide, kSide, cells);
        const auto search = [](pathFind&& planner, const mapData2D& on) {
            EXPECT_EQ(planner.FindPath(kStart, kStart, kGoal, kGoal, on), 0);
        };
        std::vector<double> plain;
        std::vector<double> ours;
        for (int turn = 0; turn < kTurns; ++turn) {
            plain.push_back(secondsOf([&] { search(PlainPathFinder(), grid); }));
            ours.push_back(
                secondsOf([&] { search(pathFindAStar(), mapData2DRectGrid(kSide, kSide, cells)); }));
        }
        return std::vector{median(plain) / median(ours), median(plain) * 1000, median(ours) * 1000};
    });
}
