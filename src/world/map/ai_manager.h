// Owns the one path planner, whose memory every search reuses.
#pragma once

#include "base/lifetime.h"
#include "world/map/path_find_a_star.h"

class aiManager {
public:
    static aiManager* Inst() { return base::singleton<aiManager>(); }

    // The number of points, which planner() then holds.
    int FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) {
        return planner_.FindPath(startX, startY, goalX, goalY, grid);
    }
    const pathFind& planner() const { return planner_; }

private:
    pathFindAStar planner_;
};
