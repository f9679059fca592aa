// The interface of a map's grid of cells.
#pragma once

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
};
