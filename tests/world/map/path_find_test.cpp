/*
 * Checks the path planner on small drawn grids and against a plain reference search on random
 * ones, then the reading of map files and the placing of the camera. Both searches take a grid
 * through the mapData2D interface and keep their result for GetPathPoints(). Cells beyond the
 * edges are tested throughout, since callers may ask about them.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/bytes.h"
#include "support/plain_path_finder.h"
#include "world/map/map_data_2d_rect_grid.h"
#include "world/map/path_find_a_star.h"
#include "world/scene/camera.h"

namespace {

using Path = std::vector<pathFind::PathPoint>;

// One text a row; '#' is an obstacle.
mapData2DRectGrid gridOf(const std::vector<std::string>& rows) {
    // Cells are laid out row after row. The width is taken from the first row, so there must be at
    // least one and all must be equally long.
    std::vector<mapData2DRectGrid::Cell> cells;
    for (const auto& row : rows) {
        for (const char mark : row) cells.push_back({.obstacle = mark == '#'});
    }
    return {static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), cells};
}

TEST(PathFind, SmallCases) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int startX, startY, goalX, goalY;
        Path path;
    };
    // A path runs from the goal back to the first step and leaves out the start: round the corner
    // from (0, 0) to (1, 1) it is (1, 1), (0, 1). It is empty both when the goal is already
    // reached and when it cannot be. An obstacle under the start does not hold the walker, but one
    // under the goal does.
    const Case cases[] = {
        {"already there", {".."}, 0, 0, 0, 0, {}},
        {"goal on an obstacle", {".#"}, 0, 0, 1, 0, {}},
        {"goal beyond the map", {"..", ".."}, 0, 0, 2, 0, {}},
        {"negative goal", {"..", ".."}, 0, 0, -1, 1, {}},
        {"walled off", {".#."}, 0, 0, 2, 0, {}},
        {"no squeezing between corners", {".#", "#."}, 0, 0, 1, 1, {}},
        {"free diagonal", {"..", ".."}, 0, 0, 1, 1, {{1, 1}}},
        {"round a corner", {".#", ".."}, 0, 0, 1, 1, {{1, 1}, {0, 1}}},
        {"off an obstacle", {"#.."}, 0, 0, 2, 0, {{2, 0}, {1, 0}}},
        {"the upper of two equal ways", {"...", ".#.", "..."}, 0, 1, 2, 1, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}},
    };
    // One planner serves every case, so anything left over from an earlier search would show up in
    // a later one.
    pathFindAStar planner;
    for (const auto& c : cases) {
        EXPECT_EQ(planner.FindPath(c.startX, c.startY, c.goalX, c.goalY, gridOf(c.rows)), std::ssize(c.path))
            << c.what;
        EXPECT_EQ(planner.GetPathPoints(), c.path) << c.what;
    }
}

// Leaves the steps to the interface's own reckoning from the obstacles.
class ObstaclesOnly final : public mapData2D {
public:
    explicit ObstaclesOnly(const mapData2D& grid) : grid_(grid) {}
    bool isObstacle(int x, int y) const override { return grid_.isObstacle(x, y); }
    bool isCover(int, int) const override { return false; }
    int getMapDataRows() const override { return grid_.getMapDataRows(); }
    int getMapDataCols() const override { return grid_.getMapDataCols(); }

private:
    // Kept by reference, so the grid has to outlive this view of it.
    const mapData2D& grid_;
};

TEST(PathFind, MatchesThePlainSearchOnRandomGrids) {
    // A fixed seed gives the same grids on every run. The remainder is used because the results of
    // the standard distributions differ between libraries.
    std::mt19937 random(5);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    pathFindAStar planner;
    PlainPathFinder plain;
    int found = 0;
    for (int round = 0; round < 150; ++round) {
        // Every tenth spans several of the planner's tiles of cells.
        const int cols = round % 10 == 0 ? 65 + below(100) : 2 + below(40);
        const int rows = round % 10 == 0 ? 65 + below(100) : 2 + below(40);
        // From 0 to 44 percent, so the grids range from open ground to heavily blocked.
        const int obstaclePercent = below(45);
        std::vector<mapData2DRectGrid::Cell> cells(static_cast<size_t>(cols * rows));
        for (auto& cell : cells) cell.obstacle = below(100) < obstaclePercent;
        const mapData2DRectGrid grid(cols, rows, cells);
        const ObstaclesOnly reckoned(grid);
        // Starts at -1 and ends at the size itself, which adds a border of one cell outside the
        // map. The steps the grid reports must match those reckoned from obstacles alone.
        for (int y = -1; y <= rows; ++y) {
            for (int x = -1; x <= cols; ++x)
                ASSERT_EQ(grid.walkableSteps(x, y), reckoned.walkableSteps(x, y)) << x << ", " << y;
        }

        for (int search = 0; search < 10; ++search) {
            // Also from and to the cells just outside the map.
            const int startX = below(cols + 2) - 1, startY = below(rows + 2) - 1;
            const int goalX = below(cols + 2) - 1, goalY = below(rows + 2) - 1;
            found += planner.FindPath(startX, startY, goalX, goalY, grid) > 0;
            plain.FindPath(startX, startY, goalX, goalY, grid);
            // Whole paths are compared, not just lengths, so the planner must also choose among
            // equally short ways as the plain search does.
            ASSERT_EQ(planner.GetPathPoints(), plain.GetPathPoints())
                << "round " << round << ", search " << search;
        }
    }
    // Two empty paths match as well. Out of 1500 searches more than 500 must find a way, or the
    // comparison would prove little.
    EXPECT_GT(found, 500);
}

TEST(MapFile, IsReadColumnByColumnAndRefusedWhenShort) {
    base::ByteWriter file;
    // Three columns and two rows, then padding up to the 52 bytes of the header. Each cell takes
    // 12 bytes, its flags and ten more. Going down the columns, the first flags belong to (0, 0),
    // the second to (0, 1) and the third to (1, 0). The first value sets every bit except the two
    // that count, so that cell must come out free.
    file.u16(3).u16(2).padTo(52);
    // (0, 1) is cover and (1, 0) an obstacle; the other bits mean nothing.
    for (const uint16_t flags : {0x7F7F, 0x0080, 0x8000, 0, 0, 0}) file.u16(flags).zeros(10);

    const auto grid = mapData2DRectGrid::parse(file.str());
    ASSERT_TRUE(grid);
    // Row 2 is already off the map. The cells tried below are picked to catch an index that is not
    // checked by column: (3, 0) would give 3, the cover at (0, 1), and (-2, 1) would give 1, the
    // obstacle at (1, 0).
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(grid->isCover(x, y), x == 0 && y == 1);
            EXPECT_EQ(grid->isObstacle(x, y), x == 1 && y == 0);
        }
    }
    // Nothing lies off the map: a column past either end is no cell of the row beside.
    for (const auto& [x, y] : {std::pair{3, 0}, {-2, 1}, {-1, 0}, {0, -1}, {0, 2}})
        EXPECT_FALSE(grid->isCover(x, y) || grid->isObstacle(x, y)) << x << ", " << y;
    // One missing byte is enough to refuse the file.
    EXPECT_FALSE(mapData2DRectGrid::parse(file.str().substr(0, file.str().size() - 1)));
    // Claims 65535 by 65535 cells in a file of four bytes. The size it would need, over 51 billion
    // bytes, does not fit in 32 bits.
    EXPECT_FALSE(mapData2DRectGrid::parse("\xFF\xFF\xFF\xFF"));
    EXPECT_FALSE(mapData2DRectGrid::parse(""));
}

TEST(Camera, FollowsInsideTheMapAndCentresASmallOne) {
    const engine::Size screen(1136, 640);
    // Half the screen minus the hero's position: 568 - 1000 = -432 and 320 + 900 = 1220. The map
    // hangs down from y = 0.
    EXPECT_EQ(cameraPosition({1000, -900}, {2048, 2048}, screen), engine::Vec2(-432, 1220));
    // At the corners the camera stops at the map's edge. Here 558 and 330 become 0 and 640; at the
    // far end -1472 and 2360 become -912, which is 1136 - 2048, and 2048.
    EXPECT_EQ(cameraPosition({10, -10}, {2048, 2048}, screen), engine::Vec2(0, 640));
    EXPECT_EQ(cameraPosition({2040, -2040}, {2048, 2048}, screen), engine::Vec2(-912, 2048));
    // A map smaller than the screen ignores the hero: (1136 - 1024) / 2 = 56 and (640 + 512) / 2 =
    // 576.
    EXPECT_EQ(cameraPosition({10, -10}, {1024, 512}, screen), engine::Vec2(56, 576));
}

}  // namespace
