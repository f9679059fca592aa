// The path search written the plainest way, with ordered maps and a linear scan. The real planner must find
// the very same paths; the benchmark shows how much sooner.
#pragma once

#include <cstdlib>
#include <map>
#include <vector>

#include "world/map/map_data_2d.h"
#include "world/map/path_find.h"

// An A* search: closed_ holds the settled cells, open_ those reached but not yet settled, and
// path_ the result from the goal back.
class PlainPathFinder final : public pathFind {
public:
    // Gives 0 and leaves the path empty if the start is the goal, if the goal is blocked, or if
    // open_ runs out before the goal is reached.
    int FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) override {
        path_.clear();
        if ((startX == goalX && startY == goalY) || grid.isObstacle(goalX, goalY)) return 0;
        if (goalX >= grid.getMapDataCols() || goalY >= grid.getMapDataRows()) return 0;

        open_.clear();
        closed_.clear();
        // Parents point into closed_, which works because a std::map does not move its elements
        // when others are added.
        const Node* current = &(closed_[keyOf(startX, startY)] = {.x = startX, .y = startY});
        while (current->x != goalX || current->y != goalY) {
            expand(*current, goalX, goalY, grid);
            if (open_.empty()) return 0;
            auto best = open_.begin();
            for (auto node = open_.begin(); node != open_.end(); ++node) {
                // Strictly less, so among equal F the cell with the smallest key wins. Breaking
                // ties otherwise can lead to another path.
                if (node->second.F < best->second.F) best = node;
            }
            current = &(closed_[best->first] = best->second);
            open_.erase(best);
        }
        // The start has no parent and is left out: from (0,0) to (2,0) on open ground the path is
        // (2,0), (1,0) and its length 2.
        for (; current->parent; current = current->parent) path_.emplace_back(current->x, current->y);
        smooth(grid);
        return GetPathLength();
    }

    int GetPathLength() const override { return static_cast<int>(path_.size()); }
    const std::vector<PathPoint>& GetPathPoints() const override { return path_; }

private:
    struct Node {
        int F = 0;
        int G = 0;
        int H = 0;
        int x = 0;
        int y = 0;
        const Node* parent = nullptr;
    };

    static uint32_t keyOf(int x, int y) { return static_cast<uint32_t>(PathPoint(x, y).packed()); }

    void expand(const Node& from, int goalX, int goalY, const mapData2D& grid) {
        static constexpr int kSteps[8][2] = {{1, 0},  {0, 1}, {-1, 0}, {0, -1},
                                             {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
        for (int i = 0; i < 8; ++i) {
            const int x = from.x + kSteps[i][0];
            const int y = from.y + kSteps[i][1];
            const bool diagonal = i >= 4;
            if (x < 0 || x >= grid.getMapDataCols() || y < 0 || y >= grid.getMapDataRows()) continue;
            if (grid.isObstacle(x, y) || closed_.contains(keyOf(x, y))) continue;
            // A diagonal step needs both cells beside it free, so the search cuts no corners.
            if (diagonal && (grid.isObstacle(from.x, y) || grid.isObstacle(x, from.y))) continue;

            const int G = from.G + (diagonal ? 14 : 10);
            // Counts straight steps only: a cell diagonal to the goal gets 20, though that step
            // costs 14.
            const int H = (std::abs(goalX - x) + std::abs(goalY - y)) * 10;
            const auto known = open_.find(keyOf(x, y));
            if (known == open_.end() || G < known->second.G) open_[keyOf(x, y)] = {G + H, G, H, x, y, &from};
        }
    }

    void smooth(const mapData2D& grid) {
        // Drops the middle of three cells that turn a corner: (2,1), (1,1), (1,0) becomes (2,1),
        // (1,0) if (1,1) and (2,0) are free. Going down, an erase shifts only the cells from `a`
        // on, and `a` is then the last of the next three.
        for (int i = GetPathLength() - 1; i >= 2; --i) {
            const PathPoint a = path_.begin()[i];
            const PathPoint b = path_.begin()[i - 2];
            if (std::abs(a.x - b.x) != 1 || std::abs(a.y - b.y) != 1) continue;
            if (!grid.isObstacle(a.x, b.y) && !grid.isObstacle(b.x, a.y)) path_.erase(path_.begin() + i - 1);
        }
    }

    std::map<uint32_t, Node> open_;
    std::map<uint32_t, Node> closed_;
    std::vector<PathPoint> path_;
};
