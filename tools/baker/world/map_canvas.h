// A map being composed: its picture, and for each cell whether it is blocked or lies behind something.
#pragma once

#include <vector>

#include "baker/world/area.h"
#include "baker/world/scenery.h"

namespace baker::world {

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;

// Places are given in cells; whole numbers are the centres of cells.
class MapCanvas {
public:
    struct Cell {
        const Ground* ground = nullptr;
        bool obstacle = false;
        bool cover = false;
        bool occupied = false;  // by the foot of a prop
    };
    struct Brush {
        double softness = 0;   // width of the blended edge, in cells
        double roughness = 0;  // how far the edge wanders, in cells
        double opacity = 1;    // below 1 it only colours: the cells keep their ground
    };

    MapCanvas(int columns, int rows, const Ground& ground);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }
    Cell& cell(int column, int row) { return cells_[size_t(row) * columns_ + column]; }
    const Picture& picture() const { return picture_; }

    void paint(const Ground& ground, const Area& area, const Brush& brush);
    void block(const Area& area);
    void place(const Prop& prop, size_t variant, Point at);
    // Draws the props from back to front and blocks every cell that cannot be reached from `start`.
    void finish(int startColumn, int startRow);

private:
    struct Placed {
        const Figure* figure;
        int x, y;  // pixels
        bool flat;
    };

    void paintCell(int column, int row, const Ground& ground, const Area& area, const Brush& brush);
    void mottle();
    void markCover(const Placed& prop);
    void blockUnreachable(int startColumn, int startRow);

    int columns_;
    int rows_;
    std::vector<Cell> cells_;
    Picture picture_;
    std::vector<Placed> props_;
};

}  // namespace baker::world
