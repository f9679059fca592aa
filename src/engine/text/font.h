// Measuring, wrapping and drawing text in the program's one typeface, "Arial", with its CJK fallback.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"

namespace engine::font {

// In points, and the same at every window size.
float lineHeight(float fontSize);
float lineWidth(std::string_view line, float fontSize);
// Of the lines between the text's newlines. An empty text is 0 by 0.
Size measure(std::string_view text, float fontSize);
// Cuts at newlines and, where `width` is above 0, between words, between CJK characters, or inside a word
// that is wider than a line. The lines view `text`.
std::vector<std::string_view> wrap(std::string_view text, float fontSize, float width);

// Draws one line whose box has its bottom-left corner at `origin`. Glyphs are rasterised once for each size
// in window pixels, so text stays sharp in a large window.
void drawLine(Canvas& canvas, std::string_view line, float fontSize, Vec2 origin, const Paint& paint = {});
// The outline that lies behind such a line, `width` points to every side, each glyph's in one piece.
void drawOutline(Canvas& canvas, std::string_view line, float fontSize, Vec2 origin, float width,
                 const Paint& paint);

}  // namespace engine::font
