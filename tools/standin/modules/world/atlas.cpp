/*
 * Loads the maps and answers the questions of movement on them: steps, directions, open cells and
 * arrival points. The portal table decides which maps exist; each then gets its grid, and last its
 * start. That order matters, because the search for an open start reads both the portals and the
 * grid. Directions are indexes into one step table that the helpers share.
 */
#include "standin/modules/world/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/bytes.h"
#include "base/text.h"
#include "standin/modules/world/population.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// Index is direction, with y growing downwards. Reordering the steps would change what neighbour
// and directionTowards mean by a number.
constexpr std::array<Cell, 8> kSteps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

void readGrid(Map& map, std::string_view bytes) {
    constexpr size_t kHeaderSize = 52, kCellSize = 12;
    constexpr uint16_t kObstacleBit = 0x8000;
    base::ByteReader reader(bytes);
    const int columns = reader.u16(), rows = reader.u16();
    // A file shorter than its stated size leaves the map at 0 by 0, where no cell is walkable. A
    // grid of 64 by 64 needs 52 + 12 * 4096 = 49204 bytes.
    if (bytes.size() < kHeaderSize + kCellSize * columns * rows) return;
    map.columns = columns;
    map.rows = rows;
    for (size_t i = 0; i < size_t(columns) * rows; ++i) {
        // Cells lie column after column, so index i is x * rows + y, as isWalkable reckons it.
        map.obstacles.push_back(reader.seek(kHeaderSize + i * kCellSize).u16() & kObstacleBit);
    }
}

}  // namespace

int distance(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

Cell neighbour(Cell cell, int direction) {
    // The unsigned conversion makes directions wrap both ways: 8 becomes 0 and -1 becomes 7.
    const Cell step = kSteps[unsigned(direction) % kSteps.size()];
    return {cell.x + step.x, cell.y + step.y};
}

int directionTowards(Cell from, Cell to) {
    const Cell step{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    // Equal cells give a step of (0, 0), which the table lacks; the search then ends at 8, and 8 %
    // 8 yields direction 0.
    return int((std::ranges::find(kSteps, step) - kSteps.begin()) % kSteps.size());
}

// Each round scans the whole square again, so `fits` may be asked repeatedly about one cell. Among
// equally near cells the topmost wins, then the leftmost.
std::optional<Cell> nearestCell(Cell centre, int farthest, const std::function<bool(Cell)>& fits) {
    for (int reach = 0; reach <= farthest; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Cell cell{centre.x + dx, centre.y + dy};
                if (fits(cell)) return cell;
            }
        }
    }
    return std::nullopt;
}

bool Map::isWalkable(Cell cell) const {
    // The bounds come first because they guard the index into the obstacles.
    return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows &&
           !obstacles[cell.x * rows + cell.y];
}

const Portal* Map::portalAt(Cell cell) const {
    const auto portal = std::ranges::find(portals, cell, &Portal::cell);
    return portal == portals.end() ? nullptr : &*portal;
}

Cell Map::nearestOpen(Cell wanted) const {
    const auto isOpen = [this](Cell cell) { return isWalkable(cell) && !portalAt(cell); };
    return nearestCell(wanted, std::max(columns, rows) - 1, isOpen).value_or(start);
}

// Starts two steps from the portal towards the map's start: from a portal at (0, 20) with start
// (12, 40), the search begins at (2, 22). Without a portal back, the start itself serves.
Cell Map::arrivalFrom(const std::string& origin) const {
    const auto back = std::ranges::find(portals, origin, &Portal::target);
    if (back == portals.end()) return start;
    const int inwards = directionTowards(back->cell, start);
    return nearestOpen(neighbour(neighbour(back->cell, inwards), inwards));
}

std::map<std::string, Map> loadAtlas(const Realm& realm) {
    std::map<std::string, Map> maps;
    const std::string table = realm.readResource("android/zhcn/data_config/scene_node.txt").value_or("");
    for (const std::string_view line : base::tokens(table, "\r\n")) {
        const auto fields = base::split(line, ',');
        // The table has one line per portal, so a map's first line creates it and later ones only
        // add portals.
        Map& map = maps.try_emplace(fields.text(0), Map{fields.text(0), fields.text(1)}).first->second;
        map.portals.push_back({{fields.number(2), fields.number(3)}, fields.text(4)});
    }
    for (auto& [code, map] : maps) {
        readGrid(map,
                 realm.readResource(fmt::format("android/zhcn/scene/map/{0}/{0}.map", code)).value_or(""));
        const auto rules = std::ranges::find(mapRules(), code, &MapRules::code);
        if (rules == mapRules().end()) {
            map.start = map.nearestOpen({map.columns / 2, map.rows / 2});
            continue;
        }
        // A start from the rules is taken as it stands, without a search for an open cell.
        map.start = rules->start;
        map.safe = rules->safe;
        map.activity = rules->activity;
    }
    return maps;
}

}  // namespace standin
