#include "world/map/map_data_2d_rect_grid.h"

#include "base/bytes.h"

namespace {

constexpr size_t kHeaderSize = 52;
constexpr size_t kCellSize = 12;
constexpr uint8_t kFlagBit = 0x80;
constexpr uint32_t kNoRegion = 0;

}  // namespace

mapData2DRectGrid::mapData2DRectGrid(int cols, int rows, std::vector<Cell> cells)
    : cols_(cols), rows_(rows), cells_(std::move(cells)) {
    labelRegions();
    findWalkableSteps();
}

std::unique_ptr<mapData2DRectGrid> mapData2DRectGrid::parse(std::string_view file) {
    base::ByteReader reader(file);
    const size_t cols = reader.u16();
    const size_t rows = reader.u16();
    if (file.size() < kHeaderSize + cols * rows * kCellSize) return nullptr;

    // The file runs column by column.
    std::vector<Cell> cells(cols * rows);
    reader.seek(kHeaderSize);
    for (size_t col = 0; col < cols; ++col) {
        for (size_t row = 0; row < rows; ++row) {
            Cell& cell = cells[col + row * cols];
            cell.cover = reader.u8() & kFlagBit;
            cell.obstacle = reader.u8() & kFlagBit;
            reader.skip(kCellSize - 2);
        }
    }
    return std::make_unique<mapData2DRectGrid>(static_cast<int>(cols), static_cast<int>(rows),
                                               std::move(cells));
}

bool mapData2DRectGrid::isObstacle(int x, int y) const {
    return cellAt(x, y).obstacle;
}

bool mapData2DRectGrid::isCover(int x, int y) const {
    return cellAt(x, y).cover;
}

bool mapData2DRectGrid::mayConnect(int fromX, int fromY, int toX, int toY) const {
    // A walker that the server has put on an obstacle may step off it to any side.
    const uint32_t from = regionAt(fromX, fromY);
    return from == kNoRegion || from == regionAt(toX, toY);
}

uint8_t mapData2DRectGrid::walkableSteps(int x, int y) const {
    if (x < 0 || x >= cols_ || y < 0 || y >= rows_) return mapData2D::walkableSteps(x, y);
    return steps_[static_cast<size_t>(x + int64_t{y} * cols_)];
}

// A cell off the map is neither an obstacle nor cover. Both axes are checked: past the last column lies no
// cell of the next row.
mapData2DRectGrid::Cell mapData2DRectGrid::cellAt(int x, int y) const {
    if (x < 0 || x >= cols_ || y < 0 || y >= rows_) return Cell();
    return cells_[static_cast<size_t>(x + int64_t{y} * cols_)];
}

uint32_t mapData2DRectGrid::regionAt(int x, int y) const {
    if (x < 0 || x >= cols_ || y < 0 || y >= rows_) return kNoRegion;
    return regions_[static_cast<size_t>(x + int64_t{y} * cols_)];
}

// No walk cuts a corner, so cells are joined exactly when straight steps join them.
void mapData2DRectGrid::labelRegions() {
    regions_.assign(cells_.size(), kNoRegion);
    const auto cols = static_cast<size_t>(cols_);
    std::vector<size_t> frontier;
    uint32_t region = kNoRegion;
    const auto spreadTo = [&](size_t index) {
        if (cells_[index].obstacle || regions_[index] != kNoRegion) return;
        regions_[index] = region;
        frontier.push_back(index);
    };

    for (size_t seed = 0; seed < cells_.size(); ++seed) {
        ++region;
        spreadTo(seed);
        while (!frontier.empty()) {
            const size_t index = frontier.back();
            frontier.pop_back();
            if (index % cols > 0) spreadTo(index - 1);
            if (index % cols + 1 < cols) spreadTo(index + 1);
            if (index >= cols) spreadTo(index - cols);
            if (index + cols < cells_.size()) spreadTo(index + cols);
        }
    }
}

// From a cell of the map, every corner of a step onto the map lies on the map too. A border of obstacles
// round a copy of the map spares the bounds.
void mapData2DRectGrid::findWalkableSteps() {
    const size_t stride = static_cast<size_t>(cols_) + 2;
    std::vector<uint8_t> free(stride * static_cast<size_t>(rows_ + 2));
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < cols_; ++x) {
            free[static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x) + 1] =
                cellAt(x, y).obstacle ? 0 : 1;
        }
    }

    steps_.resize(cells_.size());
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < cols_; ++x) {
            const uint8_t* at = &free[static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x) + 1];
            const auto freeAt = [at, stride](int dx, int dy) {
                return at[dx + dy * static_cast<ptrdiff_t>(stride)];
            };
            unsigned steps = 0;
            for (unsigned index = 0; index < std::size(kWalkSteps); ++index) {
                const auto [dx, dy] = kWalkSteps[index];
                const unsigned corners = index < kFirstDiagonalStep ? 1U : freeAt(0, dy) & freeAt(dx, 0);
                steps |= (freeAt(dx, dy) & corners) << index;
            }
            steps_[static_cast<size_t>(x + int64_t{y} * cols_)] = static_cast<uint8_t>(steps);
        }
    }
}
