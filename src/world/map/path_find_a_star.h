// Plans a walk with A* over eight neighbours, without cutting corners.
#pragma once

#include "world/map/path_find.h"

// Its estimate counts straight steps only and so overestimates diagonal routes: a path is found quickly but
// is not always the shortest. Among equal estimates the lowest row, then the lowest column goes first.
class pathFindAStar final : public pathFind {
public:
    int FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) override;
    int GetPathLength() const override { return static_cast<int>(path_.size()); }
    const std::vector<PathPoint>& GetPathPoints() const override { return path_; }

private:
    // What a search knows about one cell.
    struct SignData {
        uint32_t search = 0;  // an entry of an earlier search counts as untouched, so none is ever cleared
        int32_t G = 0;
        uint8_t arrivedBy = 0;  // the step that led here
        bool closed = false;
    };

    void beginSearch(const mapData2D& grid);
    SignData& nodeAt(PathPoint cell) { return nodes_[cell.x + cell.y * cols_]; }
    void expand(int x, int y, int cost, PathPoint goal, const mapData2D& grid);
    bool closeBest(PathPoint& cell);
    void tracePath(int startX, int startY, PathPoint goal);
    void smoothPath(const mapData2D& grid);

    std::vector<PathPoint> path_;
    std::vector<SignData> nodes_;
    std::vector<uint64_t> open_;  // a min-heap of F << 32 | packed cell
    size_t cols_ = 0;
    uint32_t search_ = 0;
};
