/*
 * Splits a text into lines and each line into coloured spans, some carrying a link.
 * SolveTxtContent checks the length, cuts the lines with splitMiss and hands those with a "<" to
 * the tag reader, which appends to the same vector. Spans own copies of their text, while the
 * pieces of splitMiss are views into the caller's string.
 */
#include "hud/missions/inline_text.h"

#include "base/log.h"

namespace markup {
namespace {

constexpr std::string_view kLineBreak = "\\ \\";
// A single character between two tags only sets them apart.
constexpr size_t kShortestPlainText = 2;

// The stop character stays at the front of `text`, so that the caller can see which one ended the
// piece. Without a stop, everything is taken.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// "Go@GotoNpc,a,1,2,Bob#250" gives the text "Go", the link "@GotoNpc,a,1,2,Bob" and colour 250.
Span readSpan(std::string_view source, int color) {
    Span span{.text = std::string(takeUntil(source, "@#%")), .color = color};
    if (source.starts_with('@')) span.link = takeUntil(source, "#%");
    if (source.starts_with('#')) span.color = base::toInt(source.substr(1));
    return span;
}

// What follows the last complete tag is not shown.
void readTaggedLine(std::string_view line, int color, std::vector<Span>& spans) {
    while (true) {
        const size_t open = line.find('<');
        const size_t close = line.find('>', open);
        if (close == std::string_view::npos) return;
        if (open >= kShortestPlainText) spans.push_back(readSpan(line.substr(0, open), color));
        spans.push_back(readSpan(line.substr(open + 1, close - open - 1), color));
        line.remove_prefix(close + 1);
    }
}

}  // namespace

base::Fields splitMiss(std::string_view text, std::string_view separator, size_t limit) {
    std::vector<std::string_view> pieces;
    while (!text.empty() && pieces.size() < limit) {
        const size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // "a||b|" cut at "|" gives "a", "" and "b". Whatever lies beyond `limit` pieces is
        // dropped.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
    }
    return base::Fields(std::move(pieces));
}

int colorOf(std::string_view piece) {
    return piece.empty() ? kPlainColor : base::toInt(piece);
}

std::vector<Span> SolveTxtContent(std::string_view text, int lineColor, int tagColor) {
    std::vector<Span> spans;
    if (text.size() >= kMaxText) {
        base::logWarning(" Txt|... is biger than 2048!");
        return spans;
    }
    for (const std::string_view line : splitMiss(text, kLineBreak)) {
        const size_t first = spans.size();
        if (base::contains(line, "<")) {
            readTaggedLine(line, tagColor, spans);
        } else {
            spans.push_back({.text = std::string(line), .color = lineColor});
        }
        // A line of unfinished tags adds no span, so there may be nothing to mark.
        if (first < spans.size()) spans[first].startsLine = true;
    }
    return spans;
}

}  // namespace markup
