// Internal: the affine map from one node's space to another.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/geometry.h"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    // A map that is scaled to nothing answers with a point that no rectangle contains.
    Vec2 unapply(Vec2 point) const {
        const float determinant = a * d - b * c;
        if (determinant == 0) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        const float x = point.x - tx;
        const float y = point.y - ty;
        return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
    }

    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Vec2 corner = apply(rect.origin);
        const Vec2 across{a * rect.size.width, b * rect.size.width};
        const Vec2 up{c * rect.size.height, d * rect.size.height};
        return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
                std::abs(across.y) + std::abs(up.y)};
    }

    // Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool isUpright() const { return b == 0 && c == 0; }

    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;
};

}  // namespace engine
