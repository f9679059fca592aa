// What the grids of the bag, the warehouse and the sell window are measured by.
#pragma once

#include <string>

#include "engine/geometry.h"

inline constexpr int kGridPages = 3;
// The gaps between slots are fractions of the screen's height.
inline constexpr float kGridUnit = 640;

std::string slotImage();
engine::Size slotSize();

// The middle of the top-left slot of a page, and the way to the next column and row.
struct GridSpacing {
    engine::Vec2 firstCenter;
    engine::Vec2 step;
};
// `margin` is measured from the page's top-left corner; it and `gap` are in units.
GridSpacing gridSpacing(float pageHeight, engine::Vec2 margin, engine::Vec2 gap);
