/*
 * Composes the frames of an animation from its layers. The constructor splits a line into head and
 * layers; frames() picks the number of frames and calls frame() with a phase for each. There the
 * layer's ranges are resolved first, then source() fetches its picture from a drawing, an image or
 * flare art, which is recoloured, scaled, turned, masked and laid over the figure. Flare art and
 * rendered drawings are kept in maps for the life of the Animation, so later frames and poses
 * reuse them.
 */
#include "baker/world/animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/core/flare.h"
#include "baker/world/wings.h"

namespace baker::world {
namespace {

// The spaces belong to the mark: an = without them doesn't end the head.
constexpr std::string_view kLayersStart = " = ";

std::string sourceKind(const Statement& layer) {
    const size_t colon = layer.word(0).find(':');
    return colon == std::string::npos ? "" : layer.word(0).substr(0, colon);
}

std::string sourceName(const Statement& layer) {
    // Without a colon find() gives npos, and npos + 1 is 0, so the whole word is the name.
    return layer.word(0).substr(layer.word(0).find(':') + 1);
}

// Drawings, which have no kind, and the kinds flare and image have one picture. Other kinds have
// clips, directions and frames.
bool isStill(const Statement& layer) {
    return sourceKind(layer).empty() || sourceKind(layer) == "flare" || sourceKind(layer) == "image";
}

// Goes from 0 to 1 and back without a jump: 0 at phase 0, 0.5 at 0.25, 1 at 0.5, and 0 again at 1.
double swing(double phase) {
    return (1 - std::cos(2 * std::numbers::pi * phase)) / 2;
}

// "2..6" gives 4 at phase 0.5, while "2~6" gives 4 at 0.25 and reaches 6 at 0.5. Ends that aren't
// numbers count as 0, as atof() reads them.
std::string valueAtPhase(const std::string& range, double phase) {
    const bool swings = range.find('~') != std::string::npos;
    const size_t middle = swings ? range.find('~') : range.find("..");
    if (middle == std::string::npos) throw BakeError("{" + range + "} is neither {a..b} nor {a~b}");
    const double from = std::atof(range.substr(0, middle).c_str());
    const double to = std::atof(range.substr(middle + (swings ? 1 : 2)).c_str());
    return std::to_string(std::lerp(from, to, swings ? swing(phase) : phase));
}

std::string withParameters(std::string text, const Statement& layer) {
    // The search resumes at the inserted value, so an option may itself contain a $name. A name
    // consists of lower-case letters only and ends at the first other sign.
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1);
        const std::string key = text.substr(at + 1, end - at - 1);
        if (!layer.has(key)) layer.fail("the drawing needs the option " + key);
        text.replace(at, end - at, layer.option(key));
    }
    return text;
}

// Has to run before atPhase(), which would refuse {heading} as a malformed range. Direction 3
// becomes 135.
std::string withHeading(std::string text, int direction) {
    constexpr std::string_view kPlaceholder = "{heading}";
    constexpr int kDegreesPerDirection = 45;
    for (size_t at; (at = text.find(kPlaceholder)) != std::string::npos;)
        text.replace(at, kPlaceholder.size(), std::to_string(direction * kDegreesPerDirection));
    return text;
}

// The pivot is a fraction of the size: {0.5, 0.5} puts the origin of a 64 by 32 picture at 32, 16.
Figure pivoted(const Picture& picture, Point pivot) {
    return {picture, int(picture.width() * pivot.x), int(picture.height() * pivot.y)};
}

}  // namespace

Statement animationHead(const Statement& line) {
    return {line.text().substr(0, line.text().find(kLayersStart)), line.where()};
}

std::string atPhase(const std::string& text, double phase) {
    std::string result = text;
    // Each brace pair must be a range, in drawings too: a style block such as {fill:red} makes
    // valueAtPhase() throw.
    for (size_t open = result.find('{'); open != std::string::npos; open = result.find('{', open)) {
        const size_t length = result.find('}', open) - open;
        result.replace(open, length + 1, valueAtPhase(result.substr(open + 1, length - 1), phase));
    }
    return result;
}

Animation::Animation(Job& job, ArtFolders folders, const Statement& line)
    : job_(job), folders_(std::move(folders)), head_(animationHead(line)) {
    const size_t start = line.text().find(kLayersStart);
    if (start == std::string::npos) return;
    for (const std::string& layer : split(line.text().substr(start + kLayersStart.size()), '|')) {
        layers_.emplace_back(layer, line.where());
    }
}

std::vector<Figure> Animation::frames(const Pose& pose, int limit) {
    int longest = 1;
    for (const Statement& layer : layers_) longest = std::max(longest, frameCount(layer, pose));
    // A layer of 12 frames with a limit of 8 is sampled at 8 even steps, not cut short. There is
    // at least one frame, which callers rely on when they take the front or the tallest.
    const int count = std::clamp(int(head_.number("frames", longest)), 1, limit);
    std::vector<Figure> result;
    // The phase stops short of 1: four frames are at 0, 0.25, 0.5 and 0.75. The first frame then
    // follows the last without being shown twice.
    for (int index = 0; index < count; ++index) result.push_back(frame(pose, double(index) / count));
    return result;
}

std::vector<Figure> Animation::layerFigures() {
    std::vector<Figure> result;
    // Goes straight to source(), so the options scale, turn, mask and at have no effect here, but
    // pivot does.
    for (const Statement& layer : layers_) result.push_back(source(layer, {}, 0));
    return result;
}

int Animation::frameCount(const Statement& layer, const Pose& pose) {
    // The first part stands for all parts of the layer.
    return isStill(layer) ? 1 : flareParts(layer, pose).front()->frameCount(layer.option("clip", pose.clip));
}

Figure Animation::frame(const Pose& pose, double phase) {
    Figure whole;
    for (const Statement& written : layers_) {
        // Each layer runs on its own clock: with loops 2 and shift 0.25, phase 0.5 becomes 1.25
        // and wraps to 0.25.
        const double ownPhase = std::fmod(phase * written.number("loops", 1) + written.number("shift", 0), 1);
        // Ranges are resolved in the whole statement before its options are read, so turn, scale
        // or at can change from frame to frame.
        const Statement layer(atPhase(withHeading(written.text(), pose.direction), ownPhase),
                              written.where());
        Figure figure = source(layer, pose, ownPhase);
        layer.recolor(figure.picture);
        const double zoom = sourceKind(layer) == "wings" ? 1 : pose.zoom;  // wings are drawn at their size
        figure = figure.scaled(zoom * layer.number("scale", isStill(layer) ? 1 : kArtScale))
                     .rotated(layer.number("turn", 0));
        if (layer.has("mask")) {
            const Picture& shape = drawing(layer.option("mask"), layer, ownPhase);
            // The figure is first brought to the bounds of the mask, centred on the origin, so
            // that both cover the same pixels. The mask itself is neither scaled nor turned.
            figure = figure.framed(pivoted(shape, {0.5, 0.5}).bounds());
            figure.picture.mask(shape);
        }
        const Point at = layer.point("at");
        // Offsets grow with the figure: 10 at zoom 2.25 is 22.5 and rounds to 23.
        whole.overlay(figure, int(std::lround(at.x * pose.zoom)), int(std::lround(at.y * pose.zoom)));
    }
    return whole.trimmed();
}

Figure Animation::source(const Statement& layer, const Pose& pose, double phase) {
    const std::string kind = sourceKind(layer);
    // Wings aren't still either, so they must be handled before the general flare case.
    if (kind == "wings") return wings(layer, pose, phase);
    if (!isStill(layer)) return flareFrame(layer, pose, phase);
    return pivoted(still(layer, phase), layer.point("pivot", {0.5, 0.5}));
}

const Picture& Animation::still(const Statement& layer, double phase) {
    const std::string kind = sourceKind(layer), name = sourceName(layer);
    if (kind == "flare") return job_.sharedPicture(flareFile("images/" + name));
    if (kind == "image") return job_.sharedPicture(folders_.images / (name + ".pvr.ccz"));
    return drawing(name, layer, phase);
}

Figure Animation::flareFrame(const Statement& layer, const Pose& pose, double phase) {
    constexpr int kRowFacingUp = 2;
    constexpr double kRoundingSlack = 1e-6;
    const std::string clip = layer.option("clip", pose.clip);
    // The rows of the art start two directions before up: direction 0 is row 2, direction 6 is row
    // 0.
    const int row = int(layer.number("row", (pose.direction + kRowFacingUp) % 8));
    Figure figure;
    for (const FlareAnimation* part : flareParts(layer, pose)) {
        // Parts may differ in length, so each turns the phase into its own frame number. The slack
        // is for products just below a whole number: 1.0 / 49 * 49 is slightly less than 1 and
        // would pick frame 0.
        figure.overlay(part->frame(clip, row, int(phase * part->frameCount(clip) + kRoundingSlack)));
    }
    return figure;
}

Figure Animation::wings(const Statement& layer, const Pose& pose, double phase) {
    // The drawing is taken at phase 0; the movement comes from swing(phase) and from the body
    // frame.
    Figure pair = spreadWings(drawing(sourceName(layer), layer, 0), flareFrame(layer, pose, phase),
                              pose.direction, swing(phase), pose.zoom);
    // Fades the wings of a dying hero: alpha is 63 at phase 0.5 and 0 from two thirds on.
    if (pose.clip == "die") pair.picture.tint({255, 255, 255, uint8_t(255 * std::max(0.0, 1 - 1.5 * phase))});
    return pair;
}

std::vector<const FlareAnimation*> Animation::flareParts(const Statement& layer, const Pose& pose) {
    const std::string kind = sourceKind(layer);
    const bool female = layer.option("sex", pose.female ? "female" : "male") == "female";
    const std::string heroFolder = female ? "avatar/female" : "avatar/male";
    const std::string folder = kind == "hero" || kind == "wings" ? heroFolder : kind;
    std::vector<const FlareAnimation*> parts;
    // A wings layer names its drawing, not a body part, so the chest of the hero is used as the
    // body.
    for (std::string name : split(kind == "wings" ? "default_chest" : sourceName(layer), ',')) {
        if (name == "head") name = female ? "head_long" : "head_short";
        const std::string path = folder + "/" + name;
        // Loads a part on first use only. The pointers stay valid when more parts are added,
        // because a std::map doesn't move its entries.
        parts.push_back(&flareAnimations_.try_emplace(path, job_, path).first->second);
    }
    return parts;
}

const Picture& Animation::drawing(const std::string& file, const Statement& layer, double phase) {
    // Options go in before the ranges are resolved, since an option may hold a range when
    // layerFigures() passes the layer as written. The finished text is the key, so frames with
    // equal values share one rendering.
    const std::string svg = atPhase(withParameters(job_.read(folders_.assets / file), layer), phase);
    if (!drawings_.contains(svg)) drawings_.emplace(svg, Picture::fromSvg(svg));
    return drawings_.at(svg);
}

}  // namespace baker::world
