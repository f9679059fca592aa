// What a node draws on. Places are in the node's own space; its colour, opacity and grey state apply.
#pragma once

#include <optional>
#include <span>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

struct Paint {
    Color color = kWhite;  // multiplied with the node's
    int opacity = 255;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    bool additive = false;
};

class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Vec2 source;  // in the texture's pixels, from its top-left corner
    };

    struct State;
    explicit Canvas(State& state) : state_(state) {}

    // `source` is in the texture's pixels, from its top-left corner.
    void drawImage(Texture& texture, Rect source, Rect target, const Paint& paint = {});
    // Stretches the untrimmed frame over `target`.
    void drawFrame(const SpriteFrame& frame, Rect target, const Paint& paint = {});
    void drawNineSlice(Texture& texture, Insets border, Rect target, const Paint& paint = {});
    // Three vertices a triangle; plain colour without a texture.
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, const Paint& paint = {});
    void fill(Rect target, const Paint& paint = {});

    // Limits drawing to `area` until the matching popClip().
    void pushClip(Rect area);
    void popClip();
    // Window pixels to one point of the node's space, for content that is rasterised to fit.
    float pixelsPerPoint() const;
    // Whether any of `area` lies within the window and the clip, and the node is not fully transparent.
    bool shows(Rect area) const;

private:
    State& state_;
};

}  // namespace engine
