// The maps of the sample world, read from the same baked files that the client walks by.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class Realm;

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

// In steps, a diagonal one counting as one.
int distance(Cell a, Cell b);
// Directions run 0 to 7, clockwise from up.
Cell neighbour(Cell cell, int direction);
int directionTowards(Cell from, Cell to);
// The nearest cell that fits, at most `farthest` steps from `centre`.
std::optional<Cell> nearestCell(Cell centre, int farthest, const std::function<bool(Cell)>& fits);

struct Portal {
    Cell cell;
    std::string target;
};

struct Map {
    std::string code;
    std::string name;
    Cell start;  // where a teleport without a cell lands
    bool safe = false;
    bool activity = false;
    std::vector<Portal> portals;
    int columns = 0;
    int rows = 0;
    std::vector<bool> obstacles;  // column by column

    bool isWalkable(Cell cell) const;
    const Portal* portalAt(Cell cell) const;
    // The walkable cell nearest to `wanted` that is no portal.
    Cell nearestOpen(Cell wanted) const;
    // Where a role coming from that map appears: a little inside the portal that leads back.
    Cell arrivalFrom(const std::string& origin) const;
};

// Every map of the portal table, by code.
std::map<std::string, Map> loadAtlas(const Realm& realm);

}  // namespace standin
