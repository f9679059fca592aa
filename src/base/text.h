// Splitting, converting and walking UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The leading decimal number, as the C library reads it: blanks and a sign may precede it, no digits give 0.
// A value that does not fit saturates.
int toInt(std::string_view text);
int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);

// The pieces of a split text. A piece that is not there reads as empty or 0. Views the text it was cut from.
class Fields {
public:
    Fields() = default;
    explicit Fields(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

    size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }
    std::string_view operator[](size_t index) const { return index < size() ? pieces_[index] : ""; }
    std::string text(size_t index) const { return std::string((*this)[index]); }
    int number(size_t index) const { return toInt((*this)[index]); }
    float real(size_t index) const { return toFloat((*this)[index]); }
    auto begin() const { return pieces_.begin(); }
    auto end() const { return pieces_.end(); }

private:
    std::vector<std::string_view> pieces_;
};

// Cuts at every separator and keeps empty pieces; the last of `limit` pieces holds the rest.
Fields split(std::string_view text, char separator, size_t limit = SIZE_MAX);
// Cuts at any of the separators and drops empty pieces; what follows `limit` pieces is dropped too.
Fields tokens(std::string_view text, std::string_view separators, size_t limit = SIZE_MAX);

std::string_view untilZero(std::string_view bytes);

// Where a server's text inside a body ends.
enum class TextEnd {
    BodyEnd,    // the whole body is the text
    FirstZero,  // the text ends at its first zero byte, or with the body
};
// Whether a body with no bytes at all is refused or reads as an empty text.
enum class EmptyBody { Refused, Allowed };
// The text of a body of at most `longest` bytes, or nothing when the body is longer (or empty and refused).
// The bound is on the body as it came, before the text is cut at its end.
std::optional<std::string_view> boundedText(std::string_view body, size_t longest, TextEnd end,
                                            EmptyBody empty = EmptyBody::Refused);
std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// One view a character. A malformed byte is a character of its own.
std::vector<std::string_view> utf8Characters(std::string_view text);
// The first code point of `text`, which then starts behind it. A malformed byte gives U+FFFD.
char32_t takeCodePoint(std::string_view& text);
// The longest prefix of at most `maxBytes` that ends between two characters.
std::string_view utf8Prefix(std::string_view text, size_t maxBytes);

}  // namespace base
