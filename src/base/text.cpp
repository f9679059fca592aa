/*
 * Reads numbers, cuts pieces and walks UTF-8 in bytes that are owned elsewhere. Most results are
 * views, so the source text must outlive them; replaceAll builds a new string. The number readers
 * share leadingNumber, and the UTF-8 walkers share takeCodePoint, so they agree on where a
 * malformed character ends.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

template <class Number>
Number leadingNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and
    // therefore reads as 0, not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number = 0;
    // Without digits from_chars leaves the number at its initial 0. An integer out of range leaves
    // it unchanged too, so the sign picks the end: "-99999999999" gives the smallest int.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec ==
        std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Number>::lowest()
                                     : std::numeric_limits<Number>::max();
    }
    return number;
}

}  // namespace

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

int64_t toInt64(std::string_view text) {
    return leadingNumber<int64_t>(text);
}

float toFloat(std::string_view text) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    const auto number = leadingNumber<double>(text);
    // from_chars also reads "inf" and "nan", which become 0 here. Clamping comes before the cast
    // because a double beyond the range of float must not be converted.
    return std::isfinite(number) ? static_cast<float>(std::clamp(number, -kLimit, kLimit)) : 0.0F;
}

Fields split(std::string_view text, char separator, size_t limit) {
    std::vector<std::string_view> pieces;
    // Stops one piece short of the limit, so the remainder goes into the last piece with its
    // separators: "a/b/c" with limit 2 gives "a" and "b/c". An empty text gives one empty piece.
    while (pieces.size() + 1 < limit) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return Fields(std::move(pieces));
}

Fields tokens(std::string_view text, std::string_view separators, size_t limit) {
    std::vector<std::string_view> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos && pieces.size() < limit) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr cuts the huge count to what is there, and the
        // next search from npos finds nothing, which ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return Fields(std::move(pieces));
}

std::string_view untilZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::optional<std::string_view> boundedText(std::string_view body, size_t longest, TextEnd end,
                                            EmptyBody empty) {
    if (body.size() > longest || (body.empty() && empty == EmptyBody::Refused)) return std::nullopt;
    return end == TextEnd::FirstZero ? untilZero(body) : body;
}

std::string_view trim(std::string_view text) {
    // In a text of blanks the search gives npos, which min turns into the full size. The text is
    // then empty, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // An empty pattern would match at 0 forever without using up text, so it skips the loop.
    // Replacements go to the result and are not searched again.
    while (!pattern.empty()) {
        const size_t at = text.find(pattern);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    return result += text;
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        takeCodePoint(text);
        characters.push_back(before.substr(0, before.size() - text.size()));
    }
    return characters;
}

char32_t takeCodePoint(std::string_view& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0xE4 is 11100100, so 3. None
    // means ASCII, and one means a stray continuation byte. On each failure below just the lead
    // byte is gone, so reading resumes at the byte behind it.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    // The mask keeps the payload of the lead byte. E4 B8 AD starts with 4, grows to 0x138 and ends
    // as 0x4E2D.
    char32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (!isContinuation(byte)) return kReplacementCharacter;
        codePoint = codePoint << 6 | (static_cast<uint8_t>(byte) & 0x3FU);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Refuses values written longer than needed, such as C0 80 for 0, which would give one
    // character several spellings.
    if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF || isSurrogate)
        return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

std::string_view utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t length = 0;
    // Needs no check for the end: the text is longer than maxBytes, so some character must cross
    // the bound. With three-byte characters and a bound of 4, the result has 3 bytes.
    for (std::string_view rest = text;;) {
        takeCodePoint(rest);
        if (text.size() - rest.size() > maxBytes) return text.substr(0, length);
        length = text.size() - rest.size();
    }
}

}  // namespace base
