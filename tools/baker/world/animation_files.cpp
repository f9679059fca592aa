/*
 * Writes the pictures and the configuration for one animation line. AnimationWriter::write()
 * chooses by the first word of the head: heroes and monsters get a sheet for each action, npcs and
 * sprite lists a single sheet, skills, effects and interface animations numbered pictures. All of
 * them take Figures from Animation, whose origin marks the point the figure stands on or turns
 * about. What differs is how the frames are aligned and which offsets are written, and both must
 * agree with the pictures in the same output.
 */
#include "baker/world/animation_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "baker/source/sources.h"

// The client reads the attributes of a configuration by position, so their order matters and their names do
// not.
namespace baker::world {
namespace {

constexpr const char* kPictureSuffix = ".pvr.ccz";
constexpr int kDirections = 8;
// Directions 0 to 4, from up clockwise to down. Monsters and skills are drawn in these alone.
constexpr int kUnmirroredDirections = 5;
constexpr int kFacingViewer = 4;
constexpr double kHastened = 1.5;  // heroes and skills play this much faster than their files say

// `number` names the sheet, `name` and the rate go into the configuration, and `clip` selects the
// art. `seconds` is how long the action should last, and `frameLimit` caps the frames of one
// direction.
struct Action {
    int number;
    const char* name;
    const char* clip;
    double seconds;
    int frameLimit = 8;
};

// Heroes run even when they walk, so the walking sheet only has to exist.
constexpr Action kHeroActions[] = {{0, "idle", "stance", 1.3}, {1, "walk", "run", 0.55, 1},
                                   {2, "run", "run", 0.55},    {3, "attack", "swing", 0.45},
                                   {4, "magic", "cast", 0.45}, {5, "dead", "die", 0.8},
                                   {6, "stuck", "hit", 0.4}};
// Likewise a monster casts with its attack frames.
constexpr Action kMonsterActions[] = {{0, "idle", "stance", 1.0},
                                      {1, "walk", "run", 0.7},
                                      {3, "attack", "swing", 0.8},
                                      {4, "magic", "cast", 0.8, 1},
                                      {5, "dead", "die", 0.7}};

using Frames = std::vector<Figure>;

// Two frames give "3,4|5,6", no frames an empty string.
template <typename Offset>
std::string offsetList(const Frames& frames, Offset offsetOf) {
    std::string list;
    for (const Figure& frame : frames) {
        const auto [x, y] = offsetOf(frame);
        list += fmt::format("{}{},{}", list.empty() ? "" : "|", x, y);
    }
    return list;
}

// Actors give their origin from the picture's top-left corner, effects that corner from their origin.
std::pair<int, int> originFromCorner(const Figure& frame) {
    return {frame.originX, frame.originY};
}

std::pair<int, int> cornerFromOrigin(const Figure& frame) {
    return {-frame.originX, -frame.originY};
}

// 12.5 becomes 13, and anything below 1 becomes 1, so an animation never gets a rate of 0.
int wholeRate(double framesPerSecond) {
    return std::max(1, int(std::lround(framesPerSecond)));
}

// The greatest height above the origin. There must be a frame, since the maximum of an empty range
// is undefined; frames() guarantees one.
int tallest(const Frames& frames) {
    return std::ranges::max(frames, {}, &Figure::originY).originY;
}

// Rows of frames with a pixel between them.
std::vector<Rect> shelve(const Frames& frames) {
    constexpr int kSheetWidth = 768;
    std::vector<Rect> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const Figure& frame : frames) {
        // Widths 400, 300 and 100 start at 0, 401 and 702. The third would end at 802, beyond 768,
        // so it opens a row one pixel below the tallest frame so far in the old one. A frame wider
        // than the sheet gets a row to itself, and writeSheet() makes the picture wide enough.
        if (x + frame.picture.width() > kSheetWidth) {
            y += std::exchange(rowHeight, 0) + 1;
            x = 0;
        }
        places.push_back({x, y, frame.picture.width(), frame.picture.height()});
        x += frame.picture.width() + 1;
        rowHeight = std::max(rowHeight, frame.picture.height());
    }
    return places;
}

class AnimationWriter {
public:
    AnimationWriter(Job& job, const ArtFolders& folders, const Statement& line)
        : job_(job), animation_(job, folders, line), head_(animation_.head()) {}

    void write() {
        const std::string& kind = head_.word(0);
        // The kinds that can be worn get their doll pictures first and then go on to the action
        // sheets below.
        if (kind == "player") writeDoll("role_body");
        if (kind == "weapon") writeDoll("role_weapon");
        if (kind == "wings") writeDoll("role_wing");
        if (kind == "player") return writeHero("", kHeroActions, kHastened);
        if (kind == "weapon" || kind == "wings") return writeHero(kind, kHeroActions, kHastened);
        // A mount has only idle, walk and run, so these must stay the first three entries of
        // kHeroActions.
        if (kind == "mount") return writeHero(kind, std::span(kHeroActions).first(3), 1);
        if (kind == "monster") return writeMonster();
        if (kind == "npc") return writeNpc();
        if (kind == "skill") return writeSkill();
        if (kind == "effect") return writeEffect();
        if (kind == "ui") return writeInterface();
        if (kind == "sprite") return writeSprite();
        head_.fail("there is no kind of animation '" + kind + "'");
    }

private:
    // Fills up to four digits: 7 becomes 0007. File names and configurations both use this form.
    std::string id() const { return fmt::format("{:04}", int(head_.numberAt(1))); }
    double rate() const { return head_.number("fps", 10); }
    void writeFile(const std::string& path, std::string_view bytes) {
        job_.write(Tree::Packaged, std::string(kResourceRoot) + path, bytes);
    }

    // The frames are named like the sheet, with their number, unless `names` are given.
    void writeSheet(const std::string& folder, const std::string& name, const Frames& frames,
                    const std::vector<std::string>& names = {}) {
        // The places are in the order of the frames, so one index serves both, as well as `names`,
        // which must have an entry for each frame when given.
        const std::vector<Rect> places = shelve(frames);
        int width = 0, height = 0;
        // The sheet is as large as its outermost frames need, often narrower than the width used
        // for wrapping.
        for (const Rect& place : places) {
            width = std::max(width, place.x + place.width);
            height = std::max(height, place.y + place.height);
        }
        Picture sheet(width, height);
        std::string entries;
        for (size_t i = 0; i < frames.size(); ++i) {
            const Rect& place = places[i];
            sheet.draw(frames[i].picture, place.x, place.y);
            entries += fmt::format("{}\n\"{}\": {{\"rect\": [{}, {}, {}, {}]}}", i ? "," : "",
                                   names.empty() ? fmt::format("{}_{:02}.png", name, i) : names[i], place.x,
                                   place.y, place.width, place.height);
        }
        writeFile(folder + name + kPictureSuffix, sheet.png());
        writeFile(folder + name + ".plist", fmt::format("{{\"image\": \"{}{}\", \"frames\": {{{}}}}}\n", name,
                                                        kPictureSuffix, entries));
    }

    // The number follows the prefix directly, with two digits from 00.
    void writePictures(const std::string& prefix, const Frames& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            writeFile(fmt::format("{}{:02}{}", prefix, i, kPictureSuffix), frames[i].picture.png());
        }
    }

    // One sheet an action; returns the configuration.
    std::string writeActions(const std::string& folder, const std::string& name,
                             std::span<const Action> actions, bool female, int directions, double haste) {
        std::string elements;
        int height = 0;
        for (const Action& action : actions) {
            Frames frames;
            for (int direction = 0; direction < directions; ++direction) {
                // Frames are appended direction by direction, so a sheet holds the whole of
                // direction 0, then of direction 1, and so on. The offsets follow the same order.
                std::ranges::move(animation_.frames({female, action.clip, direction}, action.frameLimit),
                                  std::back_inserter(frames));
            }
            // The height is that of the idle action, unless the head gives one, so a raised weapon
            // in another action doesn't change it.
            if (action.number == 0) height = int(head_.number("height", tallest(frames)));
            writeSheet(folder, fmt::format("{}_{}", name, action.number), frames);
            // The division is exact: the frame count depends on the clip and the layers, not on
            // the direction.
            const int count = int(frames.size()) / directions;
            // The rate makes the action last its `seconds` after the client's speed-up: 8 frames
            // in 0.45 seconds with haste 1.5 give 11.85, written as 12. Played 1.5 times faster,
            // that is 18 a second, or about 0.44 seconds.
            elements +=
                fmt::format(
                    R"(  <a name="{}" frames="{}" fps="{}" directions="{}" offsets="{}" sound="{}"/>)",
                    action.name, count, wholeRate(count / action.seconds / haste), directions,
                    offsetList(frames, originFromCorner), head_.option("sound")) +
                "\n";
        }
        // The height is negated: a figure that reaches 120 above its origin gets -120.
        return fmt::format("<config height=\"{}\">\n{}</config>\n", -height, elements);
    }

    void writeHero(const std::string& prefix, std::span<const Action> actions, double haste) {
        constexpr int kPlaceholderVariant = 9;
        const std::string folder = "role/" + head_.word(0) + "/" + id() + "/";
        // Variant 0 is male and 1 is female. The id 9999 has the single variant 9, which is drawn
        // male and written with config_1.xml.
        for (const int variant : id() == "9999" ? std::vector{kPlaceholderVariant} : std::vector{0, 1}) {
            // Weapon 7 in its female variant is weapon00071, to which writeActions() adds the
            // action, as in weapon00071_3.
            const std::string name = prefix + id() + std::to_string(variant);
            writeFile(folder + (variant == 0 ? "config_0.xml" : "config_1.xml"),
                      writeActions(folder, name, actions, variant == 1, kDirections, haste));
        }
    }

    // The look, large and still, for the windows that show a hero. All parts share one canvas.
    void writeDoll(const std::string& folder) {
        constexpr int kPlaceholderLook = 9999;
        constexpr int kLastLook = 255;
        constexpr double kZoom = 2.25;
        // Measured from the origin, which therefore lies at 150, 245 in each picture. Body, weapon
        // and wings match when laid over each other only while they share this.
        constexpr Rect kCanvas{-150, -245, 300, 300};
        const auto draw = [&](const std::string& name, bool female) {
            // A limit of 1 gives the first frame of the stance, seen from the front.
            const Figure figure = animation_.frames({female, "stance", kFacingViewer, kZoom}, 1).front();
            Picture picture = figure.framed(kCanvas).picture;
            // Wings are drawn at this size. The rest is enlarged, and has steps to be smoothed first.
            picture = folder == "role_wing" ? picture.crisped(1) : picture.blurred(1).crisped(2);
            writeFile("ui/ui/public_ui/" + folder + "/" + name + kPictureSuffix, picture.png());
        };
        const int look = int(head_.numberAt(1));
        // The placeholder must be handled before the check below, which returns for it as for
        // other looks above 255.
        if (look == kPlaceholderLook && folder == "role_body") draw("999", false);
        if (look > kLastLook) return;
        // The name is the sex and five digits: look 7 gives 0_00007 and 1_00007.
        for (const int sex : {0, 1}) draw(fmt::format("{}_{:05}", sex, look), sex == 1);
    }

    // Unlike heroes, monsters have one variant, five directions and no speed-up to allow for.
    void writeMonster() {
        const std::string folder = "role/monster/" + id() + "/";
        writeFile(folder + "config.xml",
                  writeActions(folder, id(), kMonsterActions, false, kUnmirroredDirections, 1));
    }

    // The client stands every frame's lower edge on the cell, so all frames share that edge.
    void writeNpc() {
        Frames frames = animation_.frames({.direction = kFacingViewer});
        int below = 0;
        // The lowest reach below the origin. Of two frames 100 high with origins at 90 and 85, the
        // reaches are 10 and 15, so the first is extended to a height of 105 and the second stays.
        // Starting from 0 keeps the edge from lying above the origin.
        for (const Figure& frame : frames) below = std::max(below, frame.picture.height() - frame.originY);
        for (Figure& frame : frames) {
            frame =
                frame.framed({-frame.originX, -frame.originY, frame.picture.width(), frame.originY + below});
        }
        writeSheet("role/npc/", "npc" + id(), frames);
        // Framing added space only below, so the origins are unchanged, and the height runs from
        // the highest top to the shared edge.
        writeFile("role/npc/npc" + id() + ".xml",
                  fmt::format("<npc id=\"{}\" frames=\"{}\" fps=\"{}\" offsets=\"{}\" height=\"{}\"/>\n",
                              id(), frames.size(), wholeRate(rate()), offsetList(frames, cornerFromOrigin),
                              tallest(frames) + below));
    }

    void writeSkill() {
        const std::string folder = "skill/" + id() + "/";
        std::string elements;
        for (int direction = 0; direction < head_.number("directions", 1); ++direction) {
            Frames frames;
            // Directions from 5 on are still listed, but with no pictures, 0 frames and empty
            // offsets, so the list keeps one entry for each direction.
            if (direction < kUnmirroredDirections) frames = animation_.frames({.direction = direction});
            writePictures(fmt::format("{}s{}_{}", folder, id(), direction), frames);
            // The rate is divided by the speed-up the client applies: the default of 10 is written
            // as 7.
            elements +=
                fmt::format(R"(  <f direction="{}" fps="{}" id="{}" first="0" frames="{}" offsets="{}"/>)",
                            direction, wholeRate(rate() / kHastened), id(), frames.size(),
                            offsetList(frames, cornerFromOrigin)) +
                "\n";
        }
        writeFile(folder + "config.xml", "<config>\n" + elements + "</config>\n");
    }

    void writeEffect() {
        // The second word is used as it stands, not as a four-digit number, so an effect may have
        // a name.
        const std::string folder = "effect/" + head_.word(1) + "/";
        const Frames frames = animation_.frames({});
        writePictures(folder + head_.word(1), frames);
        writeFile(folder + "config.xml",
                  fmt::format("<effect type=\"0\" fps=\"{}\" frames=\"{}\" first=\"0\" offsets=\"{}\"/>\n",
                              wholeRate(rate()), frames.size(), offsetList(frames, cornerFromOrigin)));
    }

    // These frames have no offsets, so all get one canvas with the origin in its middle.
    void writeInterface() {
        const std::string folder = "ui/ui/anim_ui/" + id() + "/";
        Frames frames = animation_.frames({.direction = kFacingViewer});
        int reachX = 0, reachY = 0;
        for (const Figure& frame : frames) {
            // The larger distance from the origin to either side. A frame 100 wide with its origin
            // at 30 reaches 70, so the canvas is at least 140 wide.
            reachX = std::max({reachX, frame.originX, frame.picture.width() - frame.originX});
            reachY = std::max({reachY, frame.originY, frame.picture.height() - frame.originY});
        }
        // A given size replaces the measured one, with the origin still in the middle, so frames
        // that are larger don't fit.
        const Point size = head_.point("size", {2.0 * reachX, 2.0 * reachY});
        for (Figure& frame : frames)
            frame = frame.framed({-int(size.x) / 2, -int(size.y) / 2, int(size.x), int(size.y)});
        writePictures(folder, frames);
        writeFile(folder + "config.xml",
                  fmt::format("<ui_anim fps=\"{}\" frames=\"{}\"/>\n", wholeRate(rate()), frames.size()));
    }

    // A sprite list with a frame for each layer.
    void writeSprite() {
        // The second word is the path of the list, and the words after it name the layers in
        // order. The folder part and the file name are passed on separately because the sheet
        // refers to its picture by name alone.
        const Path list = head_.word(1);
        const Frames frames = animation_.layerFigures();
        std::vector<std::string> names;
        for (size_t i = 0; i < frames.size(); ++i) names.push_back(head_.word(2 + i));
        writeSheet(list.parent_path().string() + "/", list.filename(), frames, names);
    }

    Job& job_;
    Animation animation_;
    // Refers into animation_, so it must be declared after it: members are initialised in that
    // order.
    const Statement& head_;
};

}  // namespace

// The writer lives for this one line, and so do the art and drawings its Animation has loaded.
void bakeAnimation(Job& job, const ArtFolders& folders, const Statement& line) {
    AnimationWriter(job, folders, line).write();
}

}  // namespace baker::world
