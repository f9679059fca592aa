// The eight directions as steps on the grid, whose rows grow downwards.
#pragma once

#include <array>
#include <optional>

#include "world/map/path_find.h"

struct CellStep {
    constexpr bool operator==(const CellStep&) const = default;

    int columns;
    int rows;
};

inline constexpr std::array<CellStep, 8> kDirectionSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// By the signs of the two distances alone. Nothing for the same cell.
constexpr std::optional<int> directionTowards(pathFind::PathPoint from, pathFind::PathPoint to) {
    const CellStep step{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
    for (int direction = 0; direction < std::ssize(kDirectionSteps); ++direction) {
        if (kDirectionSteps[direction] == step) return direction;
    }
    return std::nullopt;
}

// The number of steps between two cells of an open field.
constexpr int stepsBetween(pathFind::PathPoint a, pathFind::PathPoint b) {
    const int columns = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int rows = a.y > b.y ? a.y - b.y : b.y - a.y;
    return columns > rows ? columns : rows;
}

constexpr int64_t squaredDistance(pathFind::PathPoint a, pathFind::PathPoint b) {
    const int64_t columns = a.x - b.x;
    const int64_t rows = a.y - b.y;
    return columns * columns + rows * rows;
}
