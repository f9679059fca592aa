/*
 * Combines and transforms pictures while keeping their origin in step. Growing goes through
 * framed: overlay, scaled and rotated use it to get a canvas with known distances around the
 * origin, from which the new origin follows by arithmetic. Only overlay changes the figure itself;
 * the others return a new one.
 */
#include "baker/world/figure.h"

#include <algorithm>
#include <cmath>

namespace baker::world {
namespace {

Picture sharpened(const Picture& source) {
    constexpr int kSoftness = 7;  // the differences to the four neighbours count by one part in this many
    Picture result = source;
    for (int y = 1; y + 1 < source.height(); ++y) {
        for (int x = 1; x + 1 < source.width(); ++x) {
            const Color own = source.at(x, y);
            // Pixels that are not fully opaque stay as they are and do not count as neighbours, so
            // an outline is not sharpened against the colour of empty space.
            if (own.a != 255) continue;
            const Color around[] = {source.at(x - 1, y), source.at(x + 1, y), source.at(x, y - 1),
                                    source.at(x, y + 1)};
            for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
                int difference = 0;
                for (const Color& other : around)
                    difference += other.a == 255 ? own.*channel - other.*channel : 0;
                result.at(x, y).*channel = uint8_t(std::clamp(own.*channel + difference / kSoftness, 0, 255));
            }
        }
    }
    return result;
}

// The next even number above `length`.
int evenMargin(int length) {
    return (length + 2) & ~1;
}

}  // namespace

void Figure::overlay(const Figure& top, int dx, int dy) {
    if (top.picture.empty()) return;
    if (picture.empty()) {
        *this = {top.picture, top.originX - dx, top.originY - dy};
        return;
    }
    // Each side keeps the larger of the two distances from this origin. With a 10 wide picture at
    // origin 5 and a 4 wide top at origin 2, dx = 6 gives left 5 and right max(5, 8) = 8; the top
    // then starts at 5 + 6 - 2 = 9 and just fits the 13 pixels.
    const int left = std::max(originX, top.originX - dx);
    const int above = std::max(originY, top.originY - dy);
    const int right = std::max(picture.width() - originX, top.picture.width() - top.originX + dx);
    const int below = std::max(picture.height() - originY, top.picture.height() - top.originY + dy);
    *this = framed({-left, -above, left + right, above + below});
    picture.draw(top.picture, originX + dx - top.originX, originY + dy - top.originY);
}

Figure Figure::framed(Rect area) const {
    return {picture.cropped({originX + area.x, originY + area.y, area.width, area.height}), -area.x, -area.y};
}

Figure Figure::trimmed() const {
    const Rect visible = picture.visibleBounds();
    if (visible.width == 0) return {Picture(1, 1)};
    return {picture.cropped(visible), originX - visible.x, originY - visible.y};
}

Figure Figure::scaled(double factor) const {
    if (factor == 1 || picture.empty()) return *this;
    // With even distances to every edge the origin stays on a whole pixel at kArtScale, so frames do not
    // jitter.
    const int left = evenMargin(originX), above = evenMargin(originY);
    const int right = evenMargin(picture.width() - originX), below = evenMargin(picture.height() - originY);
    // The margins add at least one pixel on each side, so the outermost pixels that sharpened
    // passes over are padding and not art.
    const Picture padded = framed({-left, -above, left + right, above + below}).picture;
    return {(factor > 1 ? sharpened(padded) : padded).scaled(factor), int(std::lround(left * factor)),
            int(std::lround(above * factor))};
}

Figure Figure::rotated(double degrees) const {
    if (degrees == 0) return *this;
    // The distance to the farthest corner, rounded up, is half the side of a square around the
    // origin, so no angle cuts anything off. A 30 by 40 picture with its origin in a corner needs
    // 50 + 1.
    const int reach = int(std::hypot(std::max(originX, picture.width() - originX),
                                     std::max(originY, picture.height() - originY))) +
                      1;
    return Figure{framed({-reach, -reach, 2 * reach, 2 * reach}).picture.rotated(degrees), reach, reach}
        .trimmed();
}

Figure Figure::mirrored() const {
    return {picture.flipped(true, false), picture.width() - originX, originY};
}

}  // namespace baker::world
