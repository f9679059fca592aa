#include "baker/world/scenery.h"

#include <random>

namespace baker::world {
namespace {

constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;
constexpr size_t kFirstTileWord = 3;

// Pieces like "208@0,0+209@1,0", each a tile and its place in tiles, joined about their common middle.
Figure assemble(const FlareTileset& tileset, const Statement& line, const std::string& pieces) {
    const Point foot = line.point("foot", {1, 1});
    Figure whole;
    for (const std::string& piece : split(pieces, '+')) {
        const auto tileAndPlace = split(piece + "@0,0", '@');
        const Point place = line.toPoint(tileAndPlace[1]);
        const double u = place.x - (foot.x - 1) / 2, v = place.y - (foot.y - 1) / 2;
        whole.overlay(tileset.tile(int(line.toNumber(tileAndPlace[0]))), int((u - v) * kTileWidth / 2),
                      int((u + v) * kTileHeight / 2));
    }
    return whole;
}

Picture seamlessPattern(const std::vector<Figure>& tiles) {
    constexpr int kColumns = 8, kRows = 16, kMargin = 4;
    constexpr int kWidth = kColumns * kTileWidth, kHeight = kRows * kTileHeight / 2;
    std::minstd_rand random;
    std::vector<size_t> choices(kColumns * kRows);
    for (size_t& choice : choices) choice = random() % tiles.size();

    // The margin repeats the opposite edge, so that enlarging leaves no seam.
    Figure patch{Picture(kWidth + 2 * kMargin, kHeight + 2 * kMargin), kMargin, kMargin};
    for (int row = -2; row < kRows + 2; ++row) {
        for (int column = -1; column <= kColumns; ++column) {
            const Picture& tile =
                tiles[choices[(row + kRows) % kRows * kColumns + (column + kColumns) % kColumns]].picture;
            patch.picture.draw(tile, kMargin + column * kTileWidth - (row & 1) * kTileWidth / 2,
                               kMargin + row * kTileHeight / 2);
        }
    }
    return patch.scaled(kArtScale).framed({0, 0, int(kWidth * kArtScale), int(kHeight * kArtScale)}).picture;
}

}  // namespace

Scenery::Scenery(Job& job, const Path& list) : job_(job), lines_(readStatements(list)) {
    job.dependOn(list);
}

const Ground& Scenery::ground(const std::string& name, const Statement& user) {
    if (!grounds_.contains(name)) {
        const Statement& line = definition("ground", name, user);
        grounds_[name] = {seamlessPattern(tiles(line)), line.number("solid", 0) != 0};
    }
    return grounds_.at(name);
}

const Prop& Scenery::prop(const std::string& name, const Statement& user) {
    if (!props_.contains(name)) {
        const Statement& line = definition("prop", name, user);
        const double scale = line.number("scale", kArtScale);
        const Point foot = line.point("foot");
        Prop prop{.foot = {foot.x * scale / kArtScale, foot.y * scale / kArtScale}, .flat = line.has("flat")};
        const Point at = line.point("at");
        for (Figure& tile : tiles(line)) {
            tile.originX -= int(at.x);
            tile.originY -= int(at.y);
            prop.variants.push_back(tile.scaled(scale));
        }
        props_[name] = std::move(prop);
    }
    return props_.at(name);
}

const Statement& Scenery::definition(const std::string& kind, const std::string& name,
                                     const Statement& user) const {
    for (const Statement& line : lines_) {
        if (line.word(0) == kind && line.word(1) == name) return line;
    }
    user.fail("the scenery has no " + kind + " '" + name + "'");
}

std::vector<Figure> Scenery::tiles(const Statement& line) {
    const FlareTileset& tileset = tilesets_.try_emplace(line.word(2), job_, line.word(2)).first->second;
    std::vector<Figure> result;
    for (size_t i = kFirstTileWord; i < line.size(); ++i) {
        if (line.word(i).find('@') != std::string::npos) {
            result.push_back(assemble(tileset, line, line.word(i)));
            continue;
        }
        const auto range = split(line.word(i), '-');
        for (int id = int(line.toNumber(range.front())); id <= line.toNumber(range.back()); ++id) {
            result.push_back(tileset.tile(id));
        }
    }
    if (result.empty()) line.fail("no tiles are named");
    for (Figure& tile : result) line.recolor(tile.picture);
    return result;
}

}  // namespace baker::world
