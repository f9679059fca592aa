/*
 * Turns the shape words of a map line into a function that gives a point's signed distance from
 * the shape's edge. parseArea picks the shape by its first word, and the returned functions hold
 * copies of their numbers, so they do not depend on the line afterwards.
 */
#include "baker/world/area.h"

#include <algorithm>
#include <cmath>

namespace baker::world {
namespace {

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Exact for a circle but short along the longer axis of an oval: with radius 4,2 a point 6 right
// of the centre gives (1.5 - 1) * 2 = 1, not 2.
Area oval(Point centre, Point radius) {
    return [=](Point p) {
        return (length((p.x - centre.x) / radius.x, (p.y - centre.y) / radius.y) - 1) *
               std::min(radius.x, radius.y);
    };
}

Area box(Point from, Point to) {
    return [=](Point p) { return std::max({from.x - p.x, p.x - to.x, from.y - p.y, p.y - to.y}); };
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return length(p.x - a.x - along * dx, p.y - a.y - along * dy);
}

Area path(const Statement& line, size_t first) {
    std::vector<Point> corners{line.pointAt(first + 1), line.pointAt(first + 2)};
    for (size_t i = first + 3; i < line.size(); ++i) corners.push_back(line.pointAt(i));
    return [corners, radius = line.numberAt(first)](Point p) {
        double nearest = HUGE_VAL;
        for (size_t i = 1; i < corners.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(p, corners[i - 1], corners[i]));
        }
        return nearest - radius;
    };
}

}  // namespace

Area parseArea(const Statement& line, size_t first, int columns, int rows) {
    const std::string& shape = line.word(first);
    if (shape == "oval") return oval(line.pointAt(first + 1), line.pointAt(first + 2));
    if (shape == "box") return box(line.pointAt(first + 1), line.pointAt(first + 2));
    if (shape == "path") return path(line, first + 1);
    if (shape == "all") return [](Point) { return -1000.0; };
    if (shape != "rim") line.fail("there is no shape '" + shape + "'");
    // The half puts the edge between cells: width 2 on 20 columns leaves an inner box from 1.5 to
    // 17.5, so columns 0, 1, 18 and 19 fall outside it and, negated, inside the rim.
    const double inset = line.numberAt(first + 1) - 0.5;
    return
        [inner = box({inset, inset}, {columns - 1 - inset, rows - 1 - inset})](Point p) { return -inner(p); };
}

}  // namespace baker::world
