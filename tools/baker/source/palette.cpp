/*
 * Converts colours between hex text and channels, shades them, and collects the named ones from
 * the palette lists. The constructor reads the lists through sourceFiles() and readLines(); since
 * it accepts only values that start with #, resolve() needs a single lookup and never has to
 * follow one name to another.
 */
#include "baker/source/palette.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/source/sources.h"

namespace baker {

Color parseHex(std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // #f80 becomes ff8800 and then ff8800ff, which is 255, 136, 0 and opaque. Text without #
    // leaves no digits and fails the length check.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw BakeError(fmt::format("unknown colour '{}'", text));
    }
    const auto value = std::stoul(digits, nullptr, 16);
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

std::string hexText(Color color) {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
    return color.a == 255 ? opaque : fmt::format("{}{:02x}", opaque, color.a);
}

// A channel of 100 becomes 50 at 0.5 and 177 at 1.5 (100 + 155 * 0.5, cut to a whole number).
// Alpha stays.
Color shade(Color color, double factor) {
    const auto channel = [&](double value) {
        return uint8_t(
            std::clamp(factor <= 1 ? value * factor : value + (255 - value) * (factor - 1), 0.0, 255.0));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Palette::Palette(const Path& assets) {
    for (const Path& file : sourceFiles(assets, "palette.txt")) {
        for (const Line& line : readLines(file)) {
            // Without a space the whole line is the name, and the empty value is refused below.
            const std::string name = line.text.substr(0, line.text.find(' '));
            const std::string value = trim(line.text.substr(name.size()));
            if (!value.starts_with('#')) throw BakeError(line.where, "expected a name and a #colour");
            if (!colors_.emplace(name, value).second) throw BakeError(line.where, name + " is defined twice");
        }
    }
}

std::string Palette::resolve(const std::string& text) const {
    const auto found = colors_.find(text);
    return found == colors_.end() ? text : found->second;
}

}  // namespace baker
