// Internal: a texture's content, which goes to the renderer when it is first drawn.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/render/texture.h"

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Of a surface with 32 bits a pixel.
inline uint32_t* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<uint32_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch / 4;
}

inline uint8_t luminance(int red, int green, int blue) {
    return static_cast<uint8_t>((red * 77 + green * 150 + blue * 29) >> 8);
}

// Of a picture file only the compressed bytes are kept beside the renderer's copy. They serve for the grey
// copy and for a new renderer, at a fraction of the memory.
struct Texture::Pixels {
public:
    // Readies the decoders. With `lazily`, files that look whole are decoded only if they are ever drawn.
    static void setUpDecoding(bool lazily);
    // Null when `bytes` is no picture. May be called from any thread.
    static std::unique_ptr<Pixels> fromFile(std::string path, std::string bytes);
    // A transparent sheet for white shapes, filled with write().
    static std::unique_ptr<Pixels> blank(int width, int height);

    Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels();

    Size size() const { return size_; }
    const std::string& path() const { return path_; }
    // A blank sheet's pixels, which its renderer's copy mirrors; null for a picture.
    const SDL_Surface* sheet() const { return isBlank() ? surface_.get() : nullptr; }
    // Known once handle() has been called.
    bool isOpaque() const { return opaque_; }
    // Null when the picture cannot be shown.
    SDL_Texture* handle(bool grey);
    void write(SDL_Surface& from, SDL_Rect part, int x, int y);
    // Unless drawn since `since` (milliseconds of the engine's clock), gives back the renderer's copies and
    // the decoded pixels; the compressed bytes stay, so that the next drawing decodes and uploads anew. A
    // blank sheet keeps everything, since its pixels are its only copy.
    // Returns whether it gave anything back.
    bool releaseIfIdle(int64_t since);

private:
    bool isBlank() const { return bytes_.empty(); }
    SDL_Texture* upload(bool grey);

    std::string path_;
    std::string bytes_;
    SurfacePtr surface_;  // until it is uploaded; a blank sheet keeps it
    Size size_;
    std::array<SDL_Texture*, 2> handles_{};  // in colour and in grey
    int generation_ = 0;                     // the painter's, when the handles were made
    int64_t lastUse_;                        // when it was last drawn, or made
    bool opaque_ = false;
    bool broken_ = false;
};

}  // namespace engine
