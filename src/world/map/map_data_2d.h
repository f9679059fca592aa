// The interface of a map's grid of cells.
#pragma once

#include <cstdint>

class mapData2D {
public:
    virtual ~mapData2D() = default;

    virtual bool isObstacle(int x, int y) const = 0;
    // Whether something stands in front of the cell, so that an actor on it is drawn half transparent.
    virtual bool isCover(int x, int y) const = 0;
    virtual int getMapDataRows() const = 0;
    virtual int getMapDataCols() const = 0;
    // False only when it is certain that no walk joins the two cells, which spares a planner its search.
    virtual bool mayConnect(int /*fromX*/, int /*fromY*/, int /*toX*/, int /*toY*/) const { return true; }
    // Bit i is set when step i of `kWalkSteps` leads from the cell onto a free cell of the map without
    // cutting the corner of an obstacle. The cell itself may lie on an obstacle or off the map.
    virtual uint8_t walkableSteps(int x, int y) const;

    struct Step {
        int dx;
        int dy;
    };
    // Four straight steps, then four diagonal ones.
    static constexpr Step kWalkSteps[8]{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    static constexpr int kFirstDiagonalStep = 4;
};
