#include "baker/world/wings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::world {
namespace {

constexpr double kDrawingScale = 0.42;
constexpr double kGroundSlant = 0.5;  // a step away from the viewer is this much shorter on screen
constexpr double kRootDistance = 3;
constexpr double kNarrowest = 0.2;  // of its width: a wing seen edge-on would vanish

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The middle of the solid pixels, from the origin. The figure's shadow is translucent and so does not count.
std::pair<int, int> centreOfBody(const Figure& figure) {
    int sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < figure.picture.height(); ++y) {
        for (int x = 0; x < figure.picture.width(); ++x) {
            if (figure.picture.at(x, y).a != 255) continue;
            sumX += x;
            sumY += y;
            ++count;
        }
    }
    count = std::max(count, 1);
    return {sumX / count - figure.originX, sumY / count - figure.originY};
}

// The upright wing, pointing along the ground `angle` clockwise from up.
Figure projected(const Picture& wing, double angle, double zoom) {
    const int width = int(wing.width() * std::max(std::abs(std::sin(angle)), kNarrowest));
    const Picture narrow = wing.resized(width, wing.height());
    const double rise = -std::cos(angle) * kGroundSlant * wing.width();
    const int margin = int(std::abs(rise)) + 1;
    Figure figure{Picture(width, wing.height() + 2 * margin), 0, wing.height() / 2 + margin};
    for (int x = 0; x < width; ++x) {
        figure.picture.draw(narrow.cropped({x, 0, 1, wing.height()}), x, margin + int(rise * x / width));
    }
    return (std::sin(angle) < 0 ? figure.mirrored() : figure).trimmed().scaled(kDrawingScale * zoom);
}

}  // namespace

Figure spreadWings(const Picture& wing, const Figure& chest, int direction, double beat, double zoom) {
    const double back = radians(direction * 45 + 180);
    const double spread = radians(std::lerp(68.0, 48.0, beat));
    const auto [chestX, chestY] = centreOfBody(chest);
    const int rootX = chestX + int(std::sin(back) * kRootDistance);
    const int rootY = chestY - int(std::cos(back) * kRootDistance * kGroundSlant);
    const double farSide = std::cos(back + spread) > std::cos(back - spread) ? spread : -spread;
    Figure pair;
    for (const double side : {farSide, -farSide})
        pair.overlay(projected(wing, back + side, zoom), int(rootX * zoom), int(rootY * zoom));
    return pair;
}

}  // namespace baker::world
