// Colours as source files write them: #rgb, #rrggbb, #rrggbbaa, or a name from a palette.txt.
#pragma once

#include <string>
#include <string_view>

#include "baker/core/files.h"
#include "baker/core/picture.h"
#include "baker/source/expression.h"

namespace baker {

Color parseHex(std::string_view text);
std::string hexText(Color color);
// Towards black below 1, towards white above it (white at 2).
Color shade(Color color, double factor);

class Palette {
public:
    explicit Palette(const Path& assets);

    // The colour's hex form when `text` names one, else `text`.
    std::string resolve(const std::string& text) const;
    Color color(const std::string& text) const { return parseHex(resolve(text)); }
    const Variables& variables() const { return colors_; }

private:
    Variables colors_;
};

}  // namespace baker
