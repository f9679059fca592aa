// The grid of a rectangular map, as read from its map file.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "world/map/map_data_2d.h"

class mapData2DRectGrid final : public mapData2D {
public:
    struct Cell {
        bool obstacle = false;
        bool cover = false;
    };

    // `cells` holds cols * rows entries, row by row.
    mapData2DRectGrid(int cols, int rows, std::vector<Cell> cells);
    // Null when the file is shorter than its header says.
    static std::unique_ptr<mapData2DRectGrid> parse(std::string_view file);

    bool isObstacle(int x, int y) const override;
    bool isCover(int x, int y) const override;
    int getMapDataRows() const override { return rows_; }
    int getMapDataCols() const override { return cols_; }
    bool mayConnect(int fromX, int fromY, int toX, int toY) const override;
    uint8_t walkableSteps(int x, int y) const override;

private:
    Cell cellAt(int x, int y) const;
    uint32_t regionAt(int x, int y) const;
    void labelRegions();
    void findWalkableSteps();

    int cols_;
    int rows_;
    std::vector<Cell> cells_;
    std::vector<uint32_t> regions_;  // equal for free cells that a walk joins; 0 for obstacles
    std::vector<uint8_t> steps_;     // walkableSteps of every cell, as each search asks them again
};
