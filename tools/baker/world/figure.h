// A picture with an origin: the pixel corner that stands on the actor's cell or the prop's place.
#pragma once

#include "baker/core/picture.h"

namespace baker::world {

// How much larger than the installed art the world is drawn.
constexpr double kArtScale = 1.5;

struct Figure {
    Picture picture;
    int originX = 0;
    int originY = 0;

    // Draws `top` with its origin (dx, dy) from this one's, growing as needed.
    void overlay(const Figure& top, int dx = 0, int dy = 0);
    // The same figure on a canvas given relative to the origin.
    [[nodiscard]] Figure framed(Rect area) const;
    // Without transparent borders, but never smaller than one pixel.
    [[nodiscard]] Figure trimmed() const;
    // About the origin. Enlarging sharpens, since the filter alone leaves the art soft.
    [[nodiscard]] Figure scaled(double factor) const;
    [[nodiscard]] Figure rotated(double degrees) const;
    [[nodiscard]] Figure mirrored() const;
    // The canvas relative to the origin.
    Rect bounds() const { return {-originX, -originY, picture.width(), picture.height()}; }
};

}  // namespace baker::world
