// Internal: hands boxes and triangles in window pixels to SDL's renderer, in the way that suits it best.
#pragma once

#include <SDL.h>

#include <functional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas_state.h"

namespace engine {

struct Brush {
    SDL_Texture* texture = nullptr;  // null for plain colour
    Size textureSize;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{};
    PixelBox clip;
    // A part of a panel, which keeps its size from frame to frame, unlike the frames of an animation.
    bool isPanel = false;
    // The texture's pixels, where they stay in memory beside it.
    const SDL_Surface* pixels = nullptr;
};

class Painter {
public:
    static Painter& instance();

    // The renderer stays the caller's. Null when it is about to be destroyed, and its textures with it.
    // `pixels`, when given, is the surface that a software renderer draws on, into which the painter may
    // then blend veils, kept copies and text itself.
    void setRenderer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    SDL_Renderer* renderer() const { return renderer_; }
    bool isSoftware() const { return software_; }
    // Changes with the renderer. A texture of an earlier generation no longer exists.
    int generation() const { return generation_; }

    void clear();
    // `source` is in the texture's pixels.
    void drawBox(const Brush& brush, Rect source, const PixelBox& target, bool flipX, bool flipY);
    void drawTriangle(const Brush& brush, std::span<const Canvas::Vertex, 3> corners);
    // Submits what has been gathered.
    void flush();
    // Before `texture` is destroyed.
    void forget(SDL_Texture* texture);

private:
    struct Box {
        Brush brush;
        Rect source;
        PixelBox target;
        bool flipX;
        bool flipY;
    };

    // A part of a texture as stretched to a size, by its texture, part and size; or, without a texture, a
    // plain colour of that size.
    struct Stretch {
        SDL_Texture* texture = nullptr;  // null while it has been seen only once
        std::vector<uint32_t> copy;      // its pixels, where the painter blends them itself
        int64_t pixels = 0;
        int64_t lastUse = 0;
        bool opaque = false;  // then copying it is blending it, and much quicker
    };
    using StretchKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct HashStretchKey {
        size_t operator()(const StretchKey& key) const;
    };

    void holdBack(const Box& box);
    Stretch* keep(const StretchKey& key, int width, int height);
    void drop(Stretch& kept);
    void dropWhere(const std::function<bool(const StretchKey&, const Stretch&)>& isDone);
    // Null when it is not kept.
    const Stretch* stretched(SDL_Texture* texture, const SDL_Rect& part, int width, int height);
    // A picture of a plain colour, for a large box that it is blended over.
    SDL_Texture* keptFill(SDL_Color color, int width, int height);
    void dropIdleStretches();
    void use(const Brush& brush);
    void flushVertices();
    void copyBox(const Brush& brush, const Rect& source, const PixelBox& target, bool flipX, bool flipY);
    // Whether it was drawn.
    bool blendVeil(const SDL_Rect& to, SDL_Color color);
    bool blendKept(const Stretch& kept, const SDL_Rect& to, SDL_BlendMode blend, SDL_Color color);
    bool blendSheet(const Brush& brush, const SDL_Rect& from, const SDL_Rect& to);
    void addVertex(const Brush& brush, Vec2 position, Vec2 source);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* pixels_ = nullptr;  // where the painter may blend itself
    int generation_ = 0;
    bool software_ = false;
    // What the gathered vertices have in common.
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    PixelBox clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Box> heldBack_;  // in software only; they come after the gathered vertices
    std::unordered_map<StretchKey, Stretch, HashStretchKey> stretches_;  // in software only
    int64_t nextStretchSweep_ = 0;
    int64_t keptPixels_ = 0;
};

}  // namespace engine
