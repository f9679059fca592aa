/*
 * Puts the focus at the screen's centre, then limits the shift on both axes so that the map's
 * edges stay outside the screen.
 */
#include "world/scene/camera.h"

#include <algorithm>

namespace {

float follow(float wanted, float low, float high) {
    return low > high ? (low + high) / 2 : std::clamp(wanted, low, high);
}

}  // namespace

engine::Vec2 cameraPosition(engine::Vec2 focus, engine::Size map, engine::Size screen) {
    const engine::Vec2 wanted = screen.center() - focus;
    // The map extends right and down from the root, hence the different ranges for x and y.
    return {follow(wanted.x, screen.width - map.width, 0), follow(wanted.y, screen.height, map.height)};
}
