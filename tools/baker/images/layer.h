// One layer of a picture with every name, variable and template resolved: all that painting needs.
#pragma once

#include <string>
#include <vector>

#include "baker/source/expression.h"

namespace baker {

struct Size {
    int width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

struct Layer {
    std::string source;  // a built-in source, "svg", "group" or "image"
    Variables arguments;
    Variables effects;
    Size box;                     // empty for the source's own size
    std::vector<Layer> children;  // of a group or an image, bottom first

    // Differs whenever the painted result would.
    std::string recipe() const;
};

}  // namespace baker
