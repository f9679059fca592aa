// Internal: the font files, the widths of their characters, and the sheets of glyphs rasterised so far.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine::typeface {

// Places within a pixel at which a glyph can start, so that small text is evenly spaced.
inline constexpr int kPhases = 3;

struct Glyph {
    Texture* sheet = nullptr;  // null for a blank
    Rect source;
    Vec2 bearing;  // pixels from the pen on the baseline to the bottom-left corner
};

// Returns an empty text, or why the typeface is not to be had. Measuring opens it when needed.
std::string open();

// As a share of the font size.
float advance(char32_t character);
// Whether one of the fonts draws the character, rather than the box that stands for a missing one.
bool has(char32_t character);
// Valid until the next call. With an `outline` above 0, the glyph's coverage spread that many pixels to each
// of eight sides, a halo to be drawn behind the glyph in one piece.
const Glyph& glyph(char32_t character, int pixelSize, int phase, int outline = 0);

}  // namespace engine::typeface
