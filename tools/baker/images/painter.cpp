/*
 * Turns a resolved layer into pixels in three stages: paintSource makes the raw picture,
 * applyGeometry crops and fits it, and applyLook recolours it and puts outline, glow and shadow
 * behind it. Groups and image layers call paint again for their children, so a child has its own
 * effects done before its parent's are applied. Effects are looked up by name and run in the fixed
 * order of the code, not in the order they were written.
 */
#include "baker/images/painter.h"

#include <algorithm>
#include <cmath>

#include "baker/core/error.h"
#include "baker/core/flare.h"
#include "baker/images/lettering.h"
#include "baker/source/palette.h"

namespace baker {
namespace {

constexpr int kIconSide = 32;
constexpr uint8_t kIconBlack = 7;
constexpr int kIconsPerSheet = 256;
constexpr const char* kIconSheets[] = {"icons.png", "icons_empyrean.png", "icons_crafting.png"};
constexpr int kOutlineWidth = 2;
constexpr int kGlowReach = 5;
constexpr int kShadowReach = 2;
constexpr Color kShadowColor{0, 0, 0, 210};
constexpr Color kDigitOutline{24, 12, 4, 255};

// Gives nullptr for an effect the layer lacks. For trim, grey and shadow only the presence counts,
// not the value.
const std::string* effect(const Layer& layer, std::string_view name) {
    const auto found = layer.effects.find(name);
    return found == layer.effects.end() ? nullptr : &found->second;
}

std::vector<std::string> fields(const std::string& text, size_t count) {
    auto values = split(text, ',');
    if (values.size() != count)
        throw BakeError("'" + text + "' must be " + std::to_string(count) + " numbers");
    return values;
}

int pixels(const std::string& text, int whole) {
    return int(std::lround(evaluate(text, whole)));
}

void drawCentred(Picture& canvas, const Picture& top, int right = 0, int up = 0) {
    canvas.draw(top, (canvas.width() - top.width()) / 2 + right, (canvas.height() - top.height()) / 2 - up);
}

Picture padded(const Picture& picture, int margin) {
    return picture.cropped({-margin, -margin, picture.width() + 2 * margin, picture.height() + 2 * margin});
}

// From `color` at the top to `color2`, if given, at the bottom.
Picture colorized(Picture picture, const Layer& layer) {
    const Color top = parseHex(layer.arguments.at("color"));
    const std::string& second = layer.arguments.at("color2");
    const Color bottom = second == "none" ? top : parseHex(second);
    const Rect ink = picture.visibleBounds();
    for (int y = 0; y < picture.height(); ++y) {
        // Measured over the visible rows, so the gradient spans the ink and not the empty space
        // around it: with ink from y 10 and 11 rows high, row 15 gets 0.5. The max avoids dividing
        // by zero for ink one row high.
        const double share = std::clamp(double(y - ink.y) / std::max(ink.height - 1, 1), 0.0, 1.0);
        const auto mix = [&](int from, int to) { return uint8_t(std::lround(from + (to - from) * share)); };
        const Color row{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                        mix(top.a, bottom.a)};
        for (int x = 0; x < picture.width(); ++x) {
            picture.at(x, y) = {row.r, row.g, row.b, uint8_t(picture.at(x, y).a * row.a / 255)};
        }
    }
    return picture;
}

// Gives back some of the contrast that enlarging takes from small art.
Picture sharpened(Picture picture) {
    const Picture soft = picture.blurred(2);
    // Moves a value as far again from its blurred surroundings: 200 amid 180 becomes 220. The
    // clamp keeps the byte from wrapping.
    const auto push = [](int value, int around) { return uint8_t(std::clamp(2 * value - around, 0, 255)); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Color& p = picture.at(x, y);
            const Color s = soft.at(x, y);
            p = {push(p.r, s.r), push(p.g, s.g), push(p.b, s.b), push(p.a, s.a)};
        }
    }
    return picture;
}

// Returns a larger picture, with a margin of spread + blur + drop on each side so that nothing
// behind is cut off: a shadow with 1, 2 and 1 turns a width of 20 into 28. The crop starting at
// -drop moves the silhouette down at the same size, and the picture is then drawn unshifted in the
// centre.
Picture withBehind(const Picture& picture, Color color, int spread, int blur, int drop = 0) {
    Picture result = padded(picture, spread + blur + drop).silhouette(color, spread);
    if (blur > 0) result = result.blurred(blur);
    result = result.cropped({0, -drop, result.width(), result.height()});
    drawCentred(result, picture);
    return result;
}

// Items are drawn on black: this clears the black that is joined to (x, y).
void clearBackground(Picture& icon, int x, int y) {
    if (x < 0 || y < 0 || x >= icon.width() || y >= icon.height()) return;
    Color& p = icon.at(x, y);
    // Stops at pixels that are already clear, which also ends the recursion, and at art: (7, 7, 7)
    // is cleared, (8, 0, 0) stays.
    if (p.a == 0 || std::max({p.r, p.g, p.b}) > kIconBlack) return;
    p = {};
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        clearBackground(icon, x + dx, y + dy);
}

Picture withoutBackground(Picture icon) {
    for (int along = 0; along < kIconSide; ++along) {
        // One sheet has a clear rim of one pixel around the black.
        for (const int edge : {0, 1, kIconSide - 2, kIconSide - 1}) {
            clearBackground(icon, along, edge);
            clearBackground(icon, edge, along);
        }
    }
    return icon;
}

// Index 300 means place 44 of the second sheet; with 16 columns that is column 12 of row 2, both
// counted from 0, cut at (384, 64).
Picture paintIcon(const Layer& layer, Job& job) {
    const int index = int(evaluate(layer.arguments.at("index")));
    if (index >= 0 && index / kIconsPerSheet < std::ssize(kIconSheets)) {
        const Picture& sheet =
            job.sharedPicture(flareFile(std::string("images/icons/") + kIconSheets[index / kIconsPerSheet]));
        const int columns = sheet.width() / kIconSide;
        const int place = index % kIconsPerSheet;
        Picture icon =
            sheet.cropped({place % columns * kIconSide, place / columns * kIconSide, kIconSide, kIconSide});
        // The rim of an empty place may hold traces of its neighbours.
        const Picture middle = icon.cropped({kIconSide / 4, kIconSide / 4, kIconSide / 2, kIconSide / 2});
        if (middle.visibleBounds().width > 0) return withoutBackground(icon);
    }
    throw BakeError("there is no icon " + std::to_string(index));
}

// In the largest font up to `fontSize` that fits `room`.
Picture fittedText(const std::string& text, int fontSize, const Layer& layer, Size room) {
    for (;; --fontSize) {
        Picture picture = renderText(text, fontSize, layer.arguments.at("face"));
        const Rect ink = picture.visibleBounds();
        // Size 6 is accepted even if the text is still too large, so the loop ends. An empty room
        // accepts the first size.
        if (room.empty() || fontSize <= 6 || (ink.width <= room.width && ink.height <= room.height)) {
            // Cuts the sides to the ink but keeps the full height, so glyphs drawn one by one in
            // the same size stay on a common baseline. The width of 1 covers text without ink,
            // such as a space.
            return colorized(picture.cropped({ink.x, 0, std::max(ink.width, 1), picture.height()}), layer);
        }
    }
}

Picture paintText(const Layer& layer) {
    const Size room{layer.box.width - 2 * kOutlineWidth, layer.box.height - 2 * kOutlineWidth};
    return fittedText(layer.arguments.at("text"), int(evaluate(layer.arguments.at("font"))), layer, room);
}

// Every character gets a cell of equal width, in the order of chars, so a glyph can be found by
// its position alone. Twelve characters in 240 by 32 give cells of 20, an outline of 2 and font
// size min(32, 36) = 32.
Picture paintDigits(const Layer& layer) {
    const std::string& characters = layer.arguments.at("chars");
    if (characters.empty() || layer.box.empty() || layer.box.width % std::ssize(characters) != 0) {
        throw BakeError("the width of a digit atlas must be a multiple of its number of characters");
    }
    const int cell = layer.box.width / int(characters.size());
    const int outline = layer.box.height < 30 ? 1 : kOutlineWidth;
    const int fontSize = std::min(layer.box.height, (cell - outline) * 2);
    Picture atlas(layer.box.width, layer.box.height);
    for (int i = 0; i < std::ssize(characters); ++i) {
        Picture glyph = fittedText(characters.substr(i, 1), fontSize, layer, {});
        // Squeezes wide glyphs so that glyph and outline fit the cell, such as 16 + 2 * 2 in a
        // cell of 20. The height stays, which keeps the glyphs aligned.
        glyph = glyph.resized(std::min(glyph.width(), std::max(cell - 2 * outline, 1)), glyph.height());
        Picture slot(cell, atlas.height());
        drawCentred(slot, withBehind(glyph, kDigitOutline, outline, 0));
        atlas.draw(slot, i * cell, 0);
    }
    return atlas;
}

Picture paintGroup(const Layer& group, Job& job) {
    Picture canvas(group.box.width, group.box.height);
    for (const Layer& layer : group.children) {
        const Picture picture = paint(layer, job);
        // A group without a size takes that of its first child.
        if (canvas.empty()) canvas = Picture(picture.width(), picture.height());
        // The second number of "at" counts upwards. Later children are drawn over earlier ones.
        const auto offset = fields(effect(layer, "at") ? *effect(layer, "at") : "0,0", 2);
        drawCentred(canvas, picture, pixels(offset[0], canvas.width()), pixels(offset[1], canvas.height()));
    }
    return canvas;
}

Picture paintSource(const Layer& layer, Job& job) {
    const auto [width, height] = layer.box;
    if (layer.source == "group") return paintGroup(layer, job);
    if (layer.source == "image") return paint(layer.children.front(), job);
    if (layer.source == "svg") return Picture::fromSvg(layer.arguments.at("svg"));
    if (layer.source == "icon") return paintIcon(layer, job);
    if (layer.source == "flare") return job.sharedPicture(flareFile("images/" + layer.arguments.at("file")));
    if (layer.source == "text") return paintText(layer);
    if (layer.source == "digits") return paintDigits(layer);
    if (layer.box.empty()) throw BakeError("'" + layer.source + "' needs a size");
    if (layer.source == "fill") return colorized(Picture(width, height, {255, 255, 255, 255}), layer);
    return {width, height};
}

// A 64 by 32 picture in a 32 by 32 box becomes 32 by 16 with contain, while cover keeps 64 by 32
// and loses 16 columns on each side. The picture must not be empty, as its sides are divisors;
// applyGeometry checks that first.
Picture fitted(const Picture& picture, Size box, const std::string& mode) {
    if (mode == "none" || box.empty()) return picture;
    if (mode == "stretch") return picture.resized(box.width, box.height);
    const double across = double(box.width) / picture.width(), down = double(box.height) / picture.height();
    if (mode == "contain") return picture.scaled(std::min(across, down));
    if (mode != "cover") throw BakeError("unknown fit '" + mode + "'");
    Picture result(box.width, box.height);
    drawCentred(result, picture.scaled(std::max(across, down)));
    return result;
}

void roundCorners(Picture& picture, double radius) {
    const double halfWidth = picture.width() / 2.0, halfHeight = picture.height() / 2.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double dx = std::max(std::abs(x + 0.5 - halfWidth) - (halfWidth - radius), 0.0);
            const double dy = std::max(std::abs(y + 0.5 - halfHeight) - (halfHeight - radius), 0.0);
            uint8_t& alpha = picture.at(x, y).a;
            // Fades over one pixel for a smooth edge: a pixel centre exactly on the arc keeps half
            // its alpha. With radius 8 the outermost pixels of a straight edge are 7.5 away and
            // keep all of it.
            alpha = uint8_t(alpha * std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0));
        }
    }
}

// The order matters: crop lengths refer to the source picture, trim must come before fit so that
// the ink and not its empty margin fills the box, and flip, rotate and round work on the fitted
// picture.
void applyGeometry(Picture& picture, const Layer& layer) {
    if (const auto* crop = effect(layer, "crop")) {
        const auto area = fields(*crop, 4);
        picture = picture.cropped({pixels(area[0], picture.width()), pixels(area[1], picture.height()),
                                   pixels(area[2], picture.width()), pixels(area[3], picture.height())});
    }
    if (effect(layer, "trim")) picture = picture.cropped(picture.visibleBounds());
    if (picture.empty()) throw BakeError("nothing is left of the picture");
    const auto* fit = effect(layer, "fit");
    // Text was already sized through its font, so it is not scaled unless a fit is given.
    picture = fitted(picture, layer.box, fit ? *fit : layer.source == "text" ? "none" : "contain");
    if (layer.source == "icon" && picture.width() > kIconSide * 3 / 2) picture = sharpened(picture);
    if (const auto* flip = effect(layer, "flip")) {
        if (*flip != "x" && *flip != "y" && *flip != "xy") throw BakeError("flip is x, y or xy");
        picture = picture.flipped(*flip != "y", *flip != "x");
    }
    if (const auto* angle = effect(layer, "rotate")) picture = picture.rotated(evaluate(*angle));
    if (const auto* radius = effect(layer, "round")) {
        roundCorners(picture, evaluate(*radius, std::min(picture.width(), picture.height())));
    }
}

// Colour changes come first, so they leave the backing colours alone. Each backing is made from
// the picture so far: the glow surrounds the outline and the shadow lies under both. With all
// three the picture grows by 2 + 7 + 4 = 13 pixels on each side, beyond the layer's box. Opacity
// comes last and fades everything together.
void applyLook(Picture& picture, const Layer& layer) {
    if (effect(layer, "grey")) picture.grey();
    if (const auto* angle = effect(layer, "hue")) picture.rotateHue(evaluate(*angle));
    if (const auto* factor = effect(layer, "bright")) picture.brighten(evaluate(*factor));
    if (const auto* color = effect(layer, "tint")) picture.tint(parseHex(*color));
    if (const auto* radius = effect(layer, "blur")) picture = picture.blurred(int(evaluate(*radius)));
    if (const auto* color = effect(layer, "outline"))
        picture = withBehind(picture, parseHex(*color), kOutlineWidth, 0);
    if (const auto* color = effect(layer, "glow"))
        picture = withBehind(picture, parseHex(*color), 2, kGlowReach);
    if (effect(layer, "shadow")) picture = withBehind(picture, kShadowColor, 1, kShadowReach, 1);
    if (const auto* opacity = effect(layer, "opacity")) {
        picture.tint({255, 255, 255, uint8_t(std::clamp(evaluate(*opacity, 255), 0.0, 255.0))});
    }
}

}  // namespace

Picture paint(const Layer& layer, Job& job) {
    Picture picture = paintSource(layer, job);
    applyGeometry(picture, layer);
    applyLook(picture, layer);
    return picture;
}

}  // namespace baker
