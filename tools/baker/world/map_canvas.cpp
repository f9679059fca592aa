/*
 * Composes a map in two layers that must agree: the pixels, and a grid of cells with ground and
 * flags. The constructor fills both with the base ground; paint, block and place then change them
 * in the order of the calls, except that place only notes the prop for drawing later. finish comes
 * last and once, since it shades the ground, draws the noted props, marks cover and settles which
 * cells are blocked.
 */
#include "baker/world/map_canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace baker::world {
namespace {

// The value depends on nothing but the coordinates, so the same map gets the same edges and
// shading each time. Unsigned arithmetic lets negative coordinates wrap harmlessly, and the top 16
// bits, 0 to 65535, map onto -1 to 1.
double latticeValue(int x, int y) {
    uint32_t hash = uint32_t(x) * 374761393U + uint32_t(y) * 668265263U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return (hash >> 16) / 32767.5 - 1;
}

// Smooth, between -1 and 1, changing over about one unit.
double noise(double x, double y) {
    // Points near the left and top edges have negative coordinates; floor keeps the fraction
    // between 0 and 1 there, where truncation would not.
    const int left = int(std::floor(x)), top = int(std::floor(y));
    const auto mix = [](double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); };
    return mix(mix(latticeValue(left, top), latticeValue(left + 1, top), x - left),
               mix(latticeValue(left, top + 1), latticeValue(left + 1, top + 1), x - left), y - top);
}

// How much of the brush's ground shows at a point, 0 to 1.
double coverage(const Area& area, const MapCanvas::Brush& brush, Point p) {
    // The weights add up to 1, so the edge wanders by at most the roughness. paintCell counts on
    // that limit.
    const double wander =
        0.65 * noise(p.x / 2, p.y / 2) + 0.25 * noise(p.x * 2, p.y * 2) + 0.1 * noise(p.x * 9, p.y * 9);
    // Half the ground shows on the wandering edge itself. With softness 0.6 it shows fully from
    // 0.3 cells inside and not at all from 0.3 outside.
    return std::clamp(0.5 - (area(p) + wander * brush.roughness) / brush.softness, 0.0, 1.0);
}

Color patternAt(const Ground& ground, int x, int y) {
    return ground.pattern.at(x % ground.pattern.width(), y % ground.pattern.height());
}

}  // namespace

MapCanvas::MapCanvas(int columns, int rows, const Ground& ground)
    : columns_(columns),
      rows_(rows),
      cells_(size_t(columns) * rows, {.ground = &ground, .obstacle = ground.solid}),
      picture_(columns * kCellWidth, rows * kCellHeight, {0, 0, 0, 255}) {
    for (int y = 0; y < picture_.height(); y += ground.pattern.height()) {
        for (int x = 0; x < picture_.width(); x += ground.pattern.width())
            picture_.draw(ground.pattern, x, y);
    }
}

void MapCanvas::paint(const Ground& ground, const Area& area, const Brush& brush) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            paintCell(column, row, ground, area, brush);
            if (brush.opacity < 1 || coverage(area, brush, {double(column), double(row)}) < 0.5) continue;
            // This replaces the whole cell, so obstacle and occupied marks from earlier calls go
            // too. A block meant to last has to follow the paint.
            cell(column, row) = {.ground = &ground, .obstacle = ground.solid};
        }
    }
}

void MapCanvas::paintCell(int column, int row, const Ground& ground, const Area& area, const Brush& brush) {
    constexpr double kHalfDiagonal = 0.71;
    constexpr int kRun = 4;  // pixels that share one look at the edge
    const double distance = area({double(column), double(row)});
    // The farthest that the edge can matter from a cell's centre: its corner, the wander and half
    // the blend, so 0.71 + 0.6 + 0.3 = 1.61 for softness and roughness 0.6. Farther out the cell
    // is untouched, and farther in it has full coverage. An area must therefore not change by more
    // than 1 per cell of distance.
    const double edgeReach = kHalfDiagonal + brush.roughness + brush.softness / 2;
    if (distance > edgeReach) return;
    for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
        int share = int(256 * brush.opacity);
        for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
            // A cell's first pixel is a multiple of kRun because kCellWidth is, so near the edge
            // each row of pixels starts with a fresh share.
            if (distance > -edgeReach && x % kRun == 0) {
                const Point p{double(x) / kCellWidth - 0.5, double(y) / kCellHeight - 0.5};
                share = int(256 * brush.opacity * coverage(area, brush, p));
            }
            if (share == 0) continue;
            const Color over = patternAt(ground, x, y);
            Color& pixel = picture_.at(x, y);
            const auto mix = [&](int from, int to) { return uint8_t(from + (to - from) * share / 256); };
            pixel = {mix(pixel.r, over.r), mix(pixel.g, over.g), mix(pixel.b, over.b), 255};
        }
    }
}

void MapCanvas::block(const Area& area) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            cell(column, row).obstacle |= area({double(column), double(row)}) <= 0;
        }
    }
}

void MapCanvas::place(const Prop& prop, size_t variant, Point at) {
    // The list points into the prop's variants, so the prop has to stay in place until finish has
    // drawn it.
    props_.push_back({&prop.variants[variant % prop.variants.size()], int((at.x + 0.5) * kCellWidth),
                      int((at.y + 0.5) * kCellHeight), prop.flat});
    if (prop.foot.x <= 0) return;
    const int reach = int(prop.foot.x + prop.foot.y) + 1;
    for (int row = int(at.y) - reach; row <= int(at.y) + reach; ++row) {
        for (int column = int(at.x) - reach; column <= int(at.x) + reach; ++column) {
            const double dx = column - at.x, dy = row - at.y;
            // The foot's sides run along the diagonals of the grid. At a whole cell, foot 2,2
            // gives a limit of 1.5: the four direct neighbours have sums of 1 and are blocked, the
            // diagonal ones reach 2 and stay free.
            const bool underFoot = std::abs(dy + dx) <= prop.foot.x * kArtScale / 2 &&
                                   std::abs(dy - dx) <= prop.foot.y * kArtScale / 2;
            // A foot too thin to meet any cell's centre still blocks the cell it stands on.
            const bool nearest = std::abs(dx) <= 0.5 && std::abs(dy) <= 0.5;
            if (!contains(column, row) || !(underFoot || nearest)) continue;
            cell(column, row).obstacle = cell(column, row).occupied = true;
        }
    }
}

void MapCanvas::finish(int startColumn, int startRow) {
    // Before the props are drawn, so that the shading falls on the ground alone.
    mottle();
    // Flat props come first, beneath all standing ones; within each group a lower place on the map
    // is drawn later and so in front. Props at equal height keep the order of placing.
    std::ranges::stable_sort(props_, {}, [](const Placed& prop) { return std::tuple(!prop.flat, prop.y); });
    for (const Placed& prop : props_) {
        picture_.draw(prop.figure->picture, prop.x - prop.figure->originX, prop.y - prop.figure->originY);
        if (!prop.flat) markCover(prop);
    }
    blockUnreachable(startColumn, startRow);
}

// Broad patches of light and shade hide that the ground repeats.
void MapCanvas::mottle() {
    constexpr int kBlock = 8;
    for (int top = 0; top < picture_.height(); top += kBlock) {
        for (int left = 0; left < picture_.width(); left += kBlock) {
            // 256 leaves a colour unchanged. The noise moves it between 210 and 302, so bright
            // colours need the cap at 255.
            const int light =
                int(256 + 30 * noise(left / 520.0, top / 260.0) + 16 * noise(left / 150.0, top / 75.0));
            const auto lit = [&](int value) { return uint8_t(std::min(255, value * light / 256)); };
            for (int i = 0; i < kBlock * kBlock; ++i) {
                Color& pixel = picture_.at(left + i % kBlock, top + i / kBlock);
                pixel = {lit(pixel.r), lit(pixel.g), lit(pixel.b), 255};
            }
        }
    }
}

// A cell is covered when the prop stands in front of it and hides most of a figure there.
void MapCanvas::markCover(const Placed& prop) {
    constexpr std::pair<int, int> kBodyPoints[] = {{0, -8}, {-8, -24}, {8, -24}, {0, -40}, {0, -56}};
    constexpr int kSolidAlpha = 200;  // shadows are fainter
    const Picture& picture = prop.figure->picture;
    const int left = prop.x - prop.figure->originX, top = prop.y - prop.figure->originY;
    // Only rows whose centre lies above the prop's place are behind it. Columns and rows may run
    // off the map where a prop overhangs, hence the check with contains.
    for (int row = top / kCellHeight; row * kCellHeight + kCellHeight / 2 < prop.y; ++row) {
        for (int column = left / kCellWidth; column <= (left + picture.width()) / kCellWidth; ++column) {
            const auto hidden = std::ranges::count_if(kBodyPoints, [&](const auto& point) {
                const int x = column * kCellWidth + kCellWidth / 2 + point.first - left;
                const int y = row * kCellHeight + kCellHeight / 2 + point.second - top;
                return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
                       picture.at(x, y).a > kSolidAlpha;
            });
            if (hidden >= 3 && contains(column, row)) cell(column, row).cover = true;
        }
    }
}

void MapCanvas::blockUnreachable(int startColumn, int startRow) {
    // Fills outward from the start through the four direct neighbours, so a diagonal gap is no
    // passage. If the start itself is blocked, nothing is reached and the whole map becomes
    // obstacle.
    std::vector<bool> reached(cells_.size());
    std::vector<std::pair<int, int>> open{{startColumn, startRow}};
    while (!open.empty()) {
        const auto [column, row] = open.back();
        open.pop_back();
        if (!contains(column, row) || cell(column, row).obstacle || reached[row * columns_ + column])
            continue;
        reached[row * columns_ + column] = true;
        open.insert(open.end(), {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}});
    }
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i].obstacle = !reached[i];
}

}  // namespace baker::world
