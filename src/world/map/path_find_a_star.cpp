/*
 * Plans a walk over the grid's walkable-step masks and keeps it as points from the goal back to
 * the first step. FindPath turns hopeless requests away, then closes the cheapest open cell and
 * expands it, over and over, until the goal is closed; the steps stored in the nodes then lead
 * back to the start. Path, nodes and open lists are members that the next search reuses, so it
 * overwrites the path that GetPathPoints lent by reference.
 */
#include "world/map/path_find_a_star.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>

#include "world/map/map_data_2d.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

constexpr std::span kSteps = mapData2D::kWalkSteps;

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
    // Without this, a goal in another region would be given up only after every reachable cell had
    // been closed.
    if (!grid.mayConnect(startX, startY, goalX, goalY)) return 0;

    beginSearch(grid);
    const PathPoint goal(goalX, goalY);
    // Closing the start keeps its neighbours from opening it again. It may lie off the map, where
    // it has no node.
    if (contains(grid, startX, startY)) nodeAt({startX, startY}) = {.search = search_, .closed = 1};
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
    const auto tilesOf = [](int cells) { return (static_cast<size_t>(cells) + kTileMask) >> kTileBits; };
    tilesAcross_ = tilesOf(grid.getMapDataCols());
    // Part tiles count in full: 100 by 70 cells need 2 * 2 tiles of 4096 nodes. Entries that
    // survive the resize bear an older search number.
    nodes_.resize(tilesAcross_ * tilesOf(grid.getMapDataRows()) << 2 * kTileBits);
    open_.clear();
    newest_.clear();
    constexpr uint32_t kLastSearch = (1U << 28) - 1;
    // The number must fit the 28 bits of SignData::search. When it runs out, all nodes are cleared
    // and counting restarts at 1, as 0 marks an untouched node.
    if (++search_ > kLastSearch) {
        std::ranges::fill(nodes_, SignData());
        search_ = 1;
    }
}

void pathFindAStar::expand(int x, int y, int cost, PathPoint goal, const mapData2D& grid) {
    for (const uint64_t entry : newest_) {
        open_.push_back(entry);
        std::push_heap(open_.begin(), open_.end(), std::greater());
    }
    newest_.clear();
    const unsigned steps = grid.walkableSteps(x, y);
    for (uint8_t index = 0; index < kSteps.size(); ++index) {
        if ((steps & 1U << index) == 0) continue;
        const auto [dx, dy] = kSteps[index];
        const PathPoint next(x + dx, y + dy);
        const int G = cost + (index < mapData2D::kFirstDiagonalStep ? kStraightCost : kDiagonalCost);
        SignData& node = nodeAt(next);
        if (node.search == search_ && (node.closed || node.G <= G)) continue;

        node = {.search = search_, .arrivedBy = index, .G = G};
        const int H = (std::abs(goal.x - next.x) + std::abs(goal.y - next.y)) * kStraightCost;
        // Widening through uint32_t keeps a row of 32768 or more, whose packed form is negative,
        // from spilling ones into the estimate in the high half.
        newest_.push_back(static_cast<uint64_t>(G + H) << 32 | static_cast<uint32_t>(next.packed()));
    }
}

// A cell whose cost was lowered is open twice; its dearer entry surfaces after it has been closed.
bool pathFindAStar::closeBest(PathPoint& cell) {
    while (!open_.empty() || !newest_.empty()) {
        const auto newest = std::ranges::min_element(newest_);
        uint64_t best = 0;
        if (newest != newest_.end() && (open_.empty() || *newest < open_.front())) {
            best = *newest;
            *newest = newest_.back();
            newest_.pop_back();
        } else {
            std::pop_heap(open_.begin(), open_.end(), std::greater());
            best = open_.back();
            open_.pop_back();
        }
        cell = PathPoint::unpack(static_cast<int32_t>(best));
        SignData& node = nodeAt(cell);
        if (node.closed == 0) {
            node.closed = 1;
            return true;
        }
    }
    return false;
}

void pathFindAStar::tracePath(int startX, int startY, PathPoint goal) {
    for (int x = goal.x, y = goal.y; x != startX || y != startY;) {
        path_.emplace_back(x, y);
        const auto step = kSteps[nodeAt(path_.back()).arrivedBy];
        x -= step.dx;
        y -= step.dy;
    }
}

// Two straight steps round a free corner become one diagonal step.
void pathFindAStar::smoothPath(const mapData2D& grid) {
    // The goal differs from the start, so the path has a point and size() - 1 cannot wrap. After
    // an erase, path_[i - 1] is the former path_[i], which is then compared with the next point
    // towards the goal.
    for (size_t i = path_.size() - 1; i >= 2; --i) {
        const PathPoint from = path_[i];
        const PathPoint to = path_[i - 2];
        const bool diagonal = std::abs(from.x - to.x) == 1 && std::abs(from.y - to.y) == 1;
        if (diagonal && !cutsCorner(grid, from.x, from.y, to.x, to.y)) {
            path_.erase(path_.begin() + static_cast<ptrdiff_t>(i - 1));
        }
    }
}
