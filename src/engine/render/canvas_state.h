// Internal: what a canvas knows about the node that is being drawn and about the clips above it.
#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/transform.h"

namespace engine {

struct Tint {
    Tint times(Color otherColor, int otherOpacity) const {
        const auto scaled = [](int first, int second) { return static_cast<uint8_t>(first * second / 255); };
        return {{scaled(color.r, otherColor.r), scaled(color.g, otherColor.g), scaled(color.b, otherColor.b)},
                scaled(opacity, otherOpacity)};
    }

    Color color;
    uint8_t opacity = 255;
};

// Whole window pixels, counted from the top-left corner; `right` and `bottom` lie just outside.
struct PixelBox {
    // Rounds each edge on its own, so that rectangles that touch still do at any scale.
    static PixelBox snapped(const Rect& pixels);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelBox&) const = default;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Canvas::State {
    const PixelBox& clip() const { return clips.back(); }
    void pushClip(const Rect& pixels) { clips.push_back(PixelBox::snapped(pixels).within(clip())); }
    void popClip() {
        if (clips.size() > 1) clips.pop_back();
    }

    Transform toWindow;
    Tint tint;
    bool grey = false;
    std::vector<PixelBox> clips;  // the first is the visible part of the window
};

}  // namespace engine
