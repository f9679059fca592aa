// A map cell, and the interface of a planner of walking paths.
#pragma once

#include <cstdint>
#include <vector>

class mapData2D;

class pathFind {
public:
    struct PathPoint {
        constexpr PathPoint() = default;
        // Each coordinate is taken modulo 65536.
        constexpr PathPoint(int column, int row)
            : x(static_cast<uint16_t>(column)), y(static_cast<uint16_t>(row)) {}

        // Messages and auto-play carry a cell as column | row << 16.
        static constexpr PathPoint unpack(int32_t cell) { return {cell, cell >> 16}; }
        constexpr int32_t packed() const { return static_cast<int32_t>(x | static_cast<uint32_t>(y) << 16); }
        constexpr bool operator==(const PathPoint&) const = default;

        uint16_t x = 0;
        uint16_t y = 0;
    };

    virtual ~pathFind() = default;

    // The number of points of the new path; 0 when there is none.
    virtual int FindPath(int startX, int startY, int goalX, int goalY, const mapData2D& grid) = 0;
    virtual int GetPathLength() const = 0;
    // From the goal back to the first step. The start is not among them.
    virtual const std::vector<PathPoint>& GetPathPoints() const = 0;
};
