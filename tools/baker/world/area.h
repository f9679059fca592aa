// A region of a map, in cells: "oval x,y rx,ry", "box x,y x,y", "path radius x,y x,y ...", "rim width" or
// "all".
#pragma once

#include <functional>

#include "baker/world/statement.h"

namespace baker::world {

// About how far a point lies outside the region; negative inside.
using Area = std::function<double(Point)>;

// The region that the words of `line` from `first` on describe.
Area parseArea(const Statement& line, size_t first, int columns, int rows);

}  // namespace baker::world
