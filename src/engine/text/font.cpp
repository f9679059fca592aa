/*
 * Turns UTF-8 text into line widths, line breaks and drawn glyphs. Measuring, wrapping and drawing
 * all step through the text with takeShown() and add up advanceOf(), so a line is drawn as wide as
 * it was measured. The window's scale comes in only at drawGlyphs(), which picks glyph images to
 * suit it.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "base/text.h"
#include "engine/text/typeface.h"

namespace engine::font {
namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.149f;
constexpr float kAscent = 0.905f;
constexpr float kDescent = 0.212f;

// Larger text is enlarged from glyphs of this size.
constexpr float kMaxPixelSize = 200;

// A tab shows as a space; the other control characters take no room.
char32_t takeShown(std::string_view& text) {
    const char32_t character = base::takeCodePoint(text);
    if (character == '\t') return ' ';
    // 0 stands for a character without room: advanceOf() gives it no width and drawGlyphs() skips
    // it.
    return character < ' ' || character == 0x7F || character == 0xFEFF ? 0 : character;
}

float advanceOf(char32_t character, float fontSize) {
    return character ? typeface::advance(character) * fontSize : 0;
}

bool isCjk(char32_t character) {
    return (character >= 0x2E80 && character <= 0xD7AF) || (character >= 0xF900 && character <= 0xFFEF) ||
           character >= 0x20000;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)、。，！？：；）》」』】";
    // Keeps a run of spaces at the end of the line it follows.
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (isCjk(before) || isCjk(after)) && kNeverFirst.find(after) == std::u32string_view::npos;
}

// The bytes of `text` that go on its first line, with the spaces that follow them. At least one character.
size_t firstLineLength(std::string_view text, float fontSize, float width) {
    size_t lastBreak = 0;
    float used = 0;
    char32_t before = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        const char32_t character = takeShown(rest);
        if (at > 0 && mayBreakBetween(before, character)) lastBreak = at;
        used += advanceOf(character, fontSize);
        // Spaces may hang over the edge. With letters 10 wide, a space 5 and a width of 30, "ab
        // cd" overflows at c and returns 3, the break after the space; "abcd" has no break and is
        // cut before d. The first character stays however wide it is, or wrap() would never end.
        if (at > 0 && character != ' ' && used > width) return lastBreak > 0 ? lastBreak : at;
        before = character;
    }
    return text.size();
}

}  // namespace

float lineHeight(float fontSize) {
    return std::ceil(fontSize * kLineHeight);
}

float lineWidth(std::string_view line, float fontSize) {
    float width = 0;
    while (!line.empty()) width += advanceOf(takeShown(line), fontSize);
    return width;
}

Size measure(std::string_view text, float fontSize) {
    Size size;
    if (text.empty()) return size;
    for (const std::string_view line : base::split(text, '\n')) {
        size.width = std::max(size.width, lineWidth(line, fontSize));
        size.height += lineHeight(fontSize);
    }
    return size;
}

std::vector<std::string_view> wrap(std::string_view text, float fontSize, float width) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    for (std::string_view rest : base::split(text, '\n')) {
        // Runs once even for an empty rest, so a blank line stays a line.
        do {
            std::string_view line =
                rest.substr(0, width > 0 ? firstLineLength(rest, fontSize, width) : rest.size());
            // Trailing spaces are dropped below only where more text follows; the last line of a
            // paragraph keeps them.
            rest.remove_prefix(line.size());
            while (!rest.empty() && line.ends_with(' ')) line.remove_suffix(1);
            lines.push_back(line);
        } while (!rest.empty());
    }
    return lines;
}

namespace {

void drawGlyphs(Canvas& canvas, std::string_view line, float fontSize, Vec2 origin, float outline,
                const Paint& paint) {
    const float height = lineHeight(fontSize);
    // No byte of UTF-8 stands for more than about a square, which spares measuring what is off the screen.
    const Rect atMost{origin - Vec2(outline, outline),
                      {static_cast<float>(line.size() + 1) * fontSize + 2 * outline, height + 2 * outline}};
    const float wantedSize = fontSize * canvas.pixelsPerPoint();
    if (!(wantedSize >= 1) || !canvas.shows(atMost)) return;

    const float pixelSize = std::min(std::round(wantedSize), kMaxPixelSize);
    // Taken from the unrounded size, so that a glyph pixel covers one window pixel: 20 points at
    // scale 1.6875 want 33.75, use glyphs of 34 and get 1 / 1.6875. Where 300 is wanted, glyphs of
    // 200 are enlarged 1.5 times.
    const float pointsPerPixel = fontSize / std::min(wantedSize, kMaxPixelSize);
    const int outlinePixels =
        outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / pointsPerPixel))) : 0;
    // Leaves equal gaps above the ascent and below the descent: size 20 in a box 23 high puts the
    // baseline at 4.57, with 0.33 to spare at each end.
    const float baseline = origin.y + (height - (kAscent - kDescent) * fontSize) / 2;
    float pen = 0;
    while (!line.empty()) {
        const char32_t character = takeShown(line);
        if (character > ' ') {
            // The pen in fractions of a glyph pixel: the remainder picks the image shifted by that
            // fraction, the quotient the whole pixel. The pen itself stays unrounded, so errors do
            // not add up.
            const auto steps = static_cast<int>(std::lround(pen / pointsPerPixel * typeface::kPhases));
            // The reference lasts only until the next call, which may empty a full atlas.
            const auto& glyph = typeface::glyph(character, static_cast<int>(pixelSize),
                                                steps % typeface::kPhases, outlinePixels);
            const Vec2 corner = Vec2(steps / typeface::kPhases, 0) + glyph.bearing;
            const Rect target{Vec2(origin.x, baseline) + corner * pointsPerPixel,
                              glyph.source.size * pointsPerPixel};
            if (glyph.sheet) canvas.drawImage(*glyph.sheet, glyph.source, target, paint);
        }
        pen += advanceOf(character, fontSize);
    }
}

}  // namespace

void drawLine(Canvas& canvas, std::string_view line, float fontSize, Vec2 origin, const Paint& paint) {
    drawGlyphs(canvas, line, fontSize, origin, 0, paint);
}

void drawOutline(Canvas& canvas, std::string_view line, float fontSize, Vec2 origin, float width,
                 const Paint& paint) {
    // At a width of 0, drawGlyphs() would draw the plain glyphs instead of nothing.
    if (width > 0) drawGlyphs(canvas, line, fontSize, origin, width, paint);
}

}  // namespace engine::font
