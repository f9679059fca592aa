#include "world/map/path_find_a_star.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>

#include "world/map/map_data_2d.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

struct Step {
    int dx;
    int dy;
};
constexpr std::array<Step, 8> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

bool contains(const mapData2D& grid, int x, int y) {
    return x >= 0 && y >= 0 && x < grid.getMapDataCols() && y < grid.getMapDataRows();
}

bool cutsCorner(const mapData2D& grid, int fromX, int fromY, int toX, int toY) {
    return grid.isObstacle(fromX, toY) || grid.isObstacle(toX, fromY);
}

}  // namespace

int pathFindAStar::FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) {
    path_.clear();
    if (startX == goalX && startY == goalY) return 0;
    if (!contains(grid, goalX, goalY) || grid.isObstacle(goalX, goalY)) return 0;
    if (!grid.mayConnect(startX, startY, goalX, goalY)) return 0;

    beginSearch(grid);
    const PathPoint goal(goalX, goalY);
    if (contains(grid, startX, startY)) nodeAt({startX, startY}) = {.search = search_, .closed = true};
    expand(startX, startY, 0, goal, grid);
    for (PathPoint cell; closeBest(cell);) {
        if (cell == goal) {
            tracePath(startX, startY, goal);
            smoothPath(grid);
            break;
        }
        expand(cell.x, cell.y, nodeAt(cell).G, goal, grid);
    }
    return GetPathLength();
}

void pathFindAStar::beginSearch(const mapData2D& grid) {
    cols_ = static_cast<size_t>(grid.getMapDataCols());
    nodes_.resize(cols_ * static_cast<size_t>(grid.getMapDataRows()));
    open_.clear();
    ++search_;
}

void pathFindAStar::expand(int x, int y, int cost, PathPoint goal, const mapData2D& grid) {
    const int cols = grid.getMapDataCols();
    const int rows = grid.getMapDataRows();
    for (uint8_t index = 0; index < kSteps.size(); ++index) {
        const auto [dx, dy] = kSteps[index];
        const int nextX = x + dx;
        const int nextY = y + dy;
        if (nextX < 0 || nextX >= cols || nextY < 0 || nextY >= rows) continue;

        const PathPoint next(nextX, nextY);
        const bool diagonal = dx != 0 && dy != 0;
        const int G = cost + (diagonal ? kDiagonalCost : kStraightCost);
        SignData& node = nodeAt(next);
        if (node.search == search_ && (node.closed || node.G <= G)) continue;
        if (grid.isObstacle(nextX, nextY) || (diagonal && cutsCorner(grid, x, y, nextX, nextY))) continue;

        node = {.search = search_, .G = G, .arrivedBy = index};
        const int H = (std::abs(goal.x - nextX) + std::abs(goal.y - nextY)) * kStraightCost;
        open_.push_back(static_cast<uint64_t>(G + H) << 32 | static_cast<uint32_t>(next.packed()));
        std::push_heap(open_.begin(), open_.end(), std::greater());
    }
}

// A cell whose cost was lowered is in the heap twice; its dearer entry surfaces after it has been closed.
bool pathFindAStar::closeBest(PathPoint& cell) {
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater());
        cell = PathPoint::unpack(static_cast<int32_t>(open_.back()));
        open_.pop_back();
        if (!std::exchange(nodeAt(cell).closed, true)) return true;
    }
    return false;
}

void pathFindAStar::tracePath(int startX, int startY, PathPoint goal) {
    for (int x = goal.x, y = goal.y; x != startX || y != startY;) {
        path_.emplace_back(x, y);
        const Step step = kSteps[nodeAt(path_.back()).arrivedBy];
        x -= step.dx;
        y -= step.dy;
    }
}

// Two straight steps round a free corner become one diagonal step.
void pathFindAStar::smoothPath(const mapData2D& grid) {
    for (size_t i = path_.size() - 1; i >= 2; --i) {
        const PathPoint from = path_[i];
        const PathPoint to = path_[i - 2];
        const bool diagonal = std::abs(from.x - to.x) == 1 && std::abs(from.y - to.y) == 1;
        if (diagonal && !cutsCorner(grid, from.x, from.y, to.x, to.y)) {
            path_.erase(path_.begin() + static_cast<ptrdiff_t>(i - 1));
        }
    }
}
