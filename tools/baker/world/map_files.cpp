/*
 * Bakes a map from its source lines into a cell file, a minimap and square slices of the picture.
 * MapComposer runs the lines in order on one canvas, so later paint covers earlier paint and
 * scatter sees the props placed before it. Portals are only collected on the way, because whether
 * they can be reached is known after the canvas is finished. The portal table is made from the
 * same lines without composing anything.
 */
#include "baker/world/map_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "baker/world/map_canvas.h"

namespace baker::world {
namespace {

constexpr int kSliceSize = 512;
constexpr int kMinimapReduction = 4;  // sharp enough for the map window, which shows it 960 wide
// Low, because a served map stays black until its minimap has come.
constexpr int kMinimapQuality = 55;
constexpr int kSliceQuality = 85;

// Carries out the lines of a map's source on a canvas.
class MapComposer {
public:
    MapComposer(Scenery& scenery, const Statement& head)
        : scenery_(scenery),
          baseGround_(head.option("ground")),
          canvas_(int(head.pointAt(1).x), int(head.pointAt(1).y), scenery.ground(baseGround_, head)) {
        // 8 columns of 64 pixels and 16 rows of 32 both make one slice of 512. bakeMap divides by
        // the slice size and would leave out a remainder.
        if (canvas_.picture().width() % kSliceSize != 0 || canvas_.picture().height() % kSliceSize != 0) {
            head.fail("a map is a multiple of 8 columns by 16 rows");
        }
    }

    void run(const Statement& line) {
        const std::string& command = line.word(0);
        if (command == "paint") return paint(line);
        if (command == "block") return canvas_.block(area(line, 1));
        if (command == "put") return put(line);
        if (command == "row") return row(line);
        if (command == "scatter") return scatter(line);
        if (command == "portal") return portals_.push_back(line);
        if (command != "map") line.fail("there is no command '" + command + "'");
    }

    MapCanvas& finish(const Statement& head) {
        if (portals_.empty()) head.fail("a map needs a portal");
        // The first portal is where the search for reachable cells starts, so the others must be
        // connected to it by free cells. Props have blocked their cells by now, so one standing in
        // the way makes a portal fail below.
        canvas_.finish(int(portals_.front().pointAt(1).x), int(portals_.front().pointAt(1).y));
        for (const Statement& portal : portals_) {
            const MapCanvas::Cell* cell = cellAt(portal.pointAt(1));
            if (!cell || cell->obstacle) portal.fail("this portal cannot be reached");
        }
        return canvas_;
    }

private:
    Area area(const Statement& line, size_t first) const {
        return parseArea(line, first, canvas_.columns(), canvas_.rows());
    }

    const MapCanvas::Cell* cellAt(Point at) {
        const int column = int(std::lround(at.x)), row = int(std::lround(at.y));
        return canvas_.contains(column, row) ? &canvas_.cell(column, row) : nullptr;
    }

    // Each line has dice of its own, so that editing one does not move the props of the others.
    static std::minstd_rand diceOf(const Statement& line) {
        // The text is the only seed: baking again repeats every choice, and two lines with the
        // same text roll the same numbers.
        std::seed_seq seed(line.text().begin(), line.text().end());
        return std::minstd_rand(seed);
    }

    void placeOneOf(const Statement& line, Point at, std::minstd_rand& dice) {
        const auto names = split(line.word(1), ',');
        // The first roll picks the name and the second the variant, which place reduces to the
        // variants there are. A name listed twice, as in "a,a,b", comes up about two times in
        // three.
        const Prop& prop = scenery_.prop(names[dice() % names.size()], line);
        canvas_.place(prop, dice(), at);
    }

    void paint(const Statement& line) {
        canvas_.paint(scenery_.ground(line.word(1), line), area(line, 2),
                      {line.number("soft", 0.6), line.number("rough", 0.6), line.number("opacity", 1)});
    }

    void put(const Statement& line) {
        auto dice = diceOf(line);
        for (size_t i = 2; i < line.size(); ++i) placeOneOf(line, line.pointAt(i), dice);
    }

    void row(const Statement& line) {
        auto dice = diceOf(line);
        const Point from = line.pointAt(2), to = line.pointAt(3);
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // The spacing gives way so that both ends get a prop: a length of 10 with every=3 makes 3
        // steps and 4 props 3.33 apart. At least one step keeps the division below valid when the
        // ends coincide.
        const int steps = std::max(1, int(std::lround(length / line.number("every", 1.06))));
        for (int step = 0; step <= steps; ++step) {
            const double share = double(step) / steps;
            placeOneOf(line, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}, dice);
        }
    }

    // One prop in each square of a grid, where the ground is right and free.
    void scatter(const Statement& line) {
        // The grid starts and ends off the map, so that props standing outside can reach into the
        // picture.
        constexpr double kBeyondEdge = 2;
        auto dice = diceOf(line);
        // At most 0.8 of a square, so props in neighbouring squares of a grid row keep at least a
        // fifth of the spacing between them.
        const auto jitter = [&] { return double(dice() % 1000) / 1250; };
        const Area region = area(line, 2);
        // Grounds are compared by address, which relies on the scenery giving the same object for
        // the same name.
        const Ground* ground = &scenery_.ground(line.option("on", baseGround_), line);
        // The lower limit also keeps a spacing of zero or less from looping forever.
        const double spacing = std::max(0.5, line.number("every", 3));
        for (double y = -kBeyondEdge; y < canvas_.rows() + kBeyondEdge; y += spacing) {
            for (double x = -kBeyondEdge; x < canvas_.columns() + kBeyondEdge; x += spacing) {
                // These two rolls are spent on refused squares as well, while a prop takes two
                // more. A change of ground that refuses or admits one square therefore alters the
                // later props of the line.
                const Point at{x + jitter() * spacing, y + jitter() * spacing};
                // A point off the map is judged by the ground of the nearest edge cell, so x =
                // -1.5 looks at column 0. Clamping also means that this pointer is never null.
                const MapCanvas::Cell* cell = cellAt({std::clamp(at.x, 0.0, canvas_.columns() - 1.0),
                                                      std::clamp(at.y, 0.0, canvas_.rows() - 1.0)});
                // Off the map the occupied flag is ignored, since it belongs to the edge cell and
                // not to the point. Cells closed by a block line do not count as occupied and can
                // still get props.
                if (region(at) > 0 || cell->ground != ground || (cellAt(at) && cell->occupied)) continue;
                placeOneOf(line, at, dice);
            }
        }
    }

    Scenery& scenery_;
    // Must stay declared before canvas_, whose initialiser reads it.
    std::string baseGround_;
    MapCanvas canvas_;
    std::vector<Statement> portals_;
};

// Two 16-bit sizes in a 52-byte header, then 12 bytes a cell, column by column.
std::string cellFile(MapCanvas& canvas) {
    constexpr size_t kHeaderSize = 52, kCellSize = 12;
    const auto flag = [](bool on) { return char(on ? 0x80 : 0); };
    // Sizes are stored low byte first: 300 columns become 44 and 1, as 300 = 256 + 44. The resize
    // fills the rest of the header with zeros.
    std::string bytes{char(canvas.columns()), char(canvas.columns() >> 8), char(canvas.rows()),
                      char(canvas.rows() >> 8)};
    bytes.resize(kHeaderSize);
    for (int column = 0; column < canvas.columns(); ++column) {
        for (int row = 0; row < canvas.rows(); ++row) {
            // Cover comes first, then obstacle, then ten zero bytes. The cell at column c and row
            // r thus starts at 52 + 12 * (c * rows + r).
            bytes += {flag(canvas.cell(column, row).cover), flag(canvas.cell(column, row).obstacle)};
            bytes.append(kCellSize - 2, '\0');
        }
    }
    return bytes;
}

// Each pixel is the mean of a sample of its square.
Picture minimap(const Picture& whole) {
    constexpr int kStride = 2, kSide = kMinimapReduction / kStride, kSamples = kSide * kSide;
    // Rounds up, so a width of 1025 gives 257 pixels; the limits in the loop keep the samples of
    // such a partial last square inside the picture.
    const auto reduced = [](int length) { return (length + kMinimapReduction - 1) / kMinimapReduction; };
    Picture small(reduced(whole.width()), reduced(whole.height()));
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int i = 0; i < kSamples; ++i) {
                // The four samples sit at offsets 0 and 2 in each direction, a quarter of the 16
                // pixels in the square.
                const Color pixel =
                    whole.at(std::min(x * kMinimapReduction + i % kSide * kStride, whole.width() - 1),
                             std::min(y * kMinimapReduction + i / kSide * kStride, whole.height() - 1));
                r += pixel.r;
                g += pixel.g;
                b += pixel.b;
            }
            small.at(x, y) = {uint8_t(r / kSamples), uint8_t(g / kSamples), uint8_t(b / kSamples), 255};
        }
    }
    return small;
}

}  // namespace

void bakeMap(Job& job, const Path& sceneryList, const std::string& code,
             const std::vector<Statement>& lines) {
    const Statement& head = lines.front();
    Scenery scenery(job, sceneryList);
    MapComposer composer(scenery, head);
    // The first line goes through run as well, which accepts the word "map" and does nothing for
    // it.
    for (const Statement& line : lines) composer.run(line);
    MapCanvas& canvas = composer.finish(head);

    // Any value other than "packaged", and a missing one too, means the served tree.
    const Tree tree = head.option("tree") == "packaged" ? Tree::Packaged : Tree::Served;
    const std::string folder = "android/zhcn/scene/map/" + code + "/";
    const Picture& whole = canvas.picture();
    job.write(tree, folder + code + ".map", cellFile(canvas));
    // The minimap and the slices are JPEG data under these names, so the extension does not tell
    // the format.
    job.write(tree, "android/zhcn/scene/minimap/" + code + ".pvr.ccz", minimap(whole).jpeg(kMinimapQuality));
    for (int row = 0; row < whole.height() / kSliceSize; ++row) {
        for (int column = 0; column < whole.width() / kSliceSize; ++column) {
            const Picture slice =
                whole.cropped({column * kSliceSize, row * kSliceSize, kSliceSize, kSliceSize});
            // The column comes before the row in the name: the second slice of the top row is
            // m1_0.
            job.write(tree, fmt::format("{}m{}_{}.pvr", folder, column, row), slice.jpeg(kSliceQuality));
        }
    }
}

std::string portalTableLines(const std::string& code, const std::vector<Statement>& lines) {
    // The map's name is every word from the third on, joined by single spaces.
    std::string name = lines.front().word(2);
    for (size_t i = 3; i < lines.front().size(); ++i) name += " " + lines.front().word(i);
    std::string table;
    for (const Statement& line : lines) {
        if (line.word(0) == "portal")
            table += fmt::format("{},{},{},{}\n", code, name, line.word(1), line.word(2));
    }
    return table;
}

}  // namespace baker::world
