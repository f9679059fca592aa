// Plans a walk with A* over eight neighbours, without cutting corners.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/map/path_find.h"

// Its estimate counts straight steps only and so overestimates diagonal routes: a path is found quickly but
// is not always the shortest. Among equal estimates the lowest row, then the lowest column goes first.
class pathFindAStar final : public pathFind {
public:
    int FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) override;
    int GetPathLength() const override { return static_cast<int>(path_.size()); }
    const std::vector<PathPoint>& GetPathPoints() const override { return path_; }

private:
    // What a search knows about one cell, in eight bytes, as a long search touches cells all over the map.
    // An entry of an earlier search counts as untouched, so few are ever cleared.
    struct SignData {
        uint32_t search : 28 = 0;
        uint32_t arrivedBy : 3 = 0;  // the step that led here
        uint32_t closed : 1 = 0;
        int32_t G = 0;
    };

    void beginSearch(const mapData2D& grid);
    // Square tiles of cells lie one after the other, so that the rows round a cell share a page of memory.
    SignData& nodeAt(PathPoint cell) {
        const size_t tile = (cell.y >> kTileBits) * tilesAcross_ + (cell.x >> kTileBits);
        return nodes_[tile << 2 * kTileBits | (cell.y & kTileMask) << kTileBits | (cell.x & kTileMask)];
    }
    void expand(int x, int y, int cost, PathPoint goal, const mapData2D& grid);
    bool closeBest(PathPoint& cell);
    void tracePath(int startX, int startY, PathPoint goal);
    void smoothPath(const mapData2D& grid);

    std::vector<PathPoint> path_;
    std::vector<SignData> nodes_;
    // The open cells as F << 32 | packed cell: a min-heap, and apart from it those that the latest step
    // opened, since the search mostly goes on from one of them and so spares the heap its work.
    std::vector<uint64_t> open_;
    std::vector<uint64_t> newest_;
    static constexpr size_t kTileBits = 6;
    static constexpr size_t kTileMask = (1U << kTileBits) - 1;
    size_t tilesAcross_ = 0;
    uint32_t search_ = 0;
};
