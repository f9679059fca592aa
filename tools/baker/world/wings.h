// Turns the drawing of one wing into a pair on a hero's back, seen from any direction.
#pragma once

#include "baker/world/figure.h"

namespace baker::world {

// `wing` points right, has its root in the middle of its left edge and is over twice the size of `chest`, the
// frame of the hero's torso that the pair follows. `beat` runs from 0 (spread) to 1 (swept back).
Figure spreadWings(const Picture& wing, const Figure& chest, int direction, double beat, double zoom);

}  // namespace baker::world
