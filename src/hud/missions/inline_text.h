// The grammar that mission texts and NPC texts share: pieces, lines and "<text@command#colour>" tags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace markup {

// The longest text that either parser takes, in bytes.
constexpr size_t kMaxText = 2047;
constexpr size_t kMaxSections = 64;
constexpr int kPlainColor = 255;

// A stretch of a line in one colour.
struct Span {
    bool operator==(const Span&) const = default;

    bool startsLine = false;
    std::string text;
    std::string link;  // with its "@"; empty when there is none
    int color = kPlainColor;
};

// Cuts at a separator of any length. Empty pieces count, except after a final separator.
base::Fields splitMiss(std::string_view text, std::string_view separator, size_t limit = kMaxSections);

// An empty piece is kPlainColor.
int colorOf(std::string_view piece);

// A line without tags takes `lineColor`; in one with tags, whatever names no colour takes `tagColor`.
std::vector<Span> SolveTxtContent(std::string_view text, int lineColor, int tagColor);

}  // namespace markup
