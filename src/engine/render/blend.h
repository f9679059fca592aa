// Internal: blends straight into the pixels of a surface that the software renderer draws on, giving
// exactly the pixels that the renderer's own blending gives, in a fraction of its time.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::blend {

// Whether these may write `surface`: four bytes a pixel, an unused one and red, green and blue, with no lock
// needed. What the unused byte holds afterwards is not to be relied on, as with the renderer.
bool canWrite(const SDL_Surface& surface);

// A plain colour at its alpha over `box`. What lies outside the surface is left out.
void fill(SDL_Surface& surface, const SDL_Rect& box, SDL_Color color);

// Pixels of a picture packed as alpha, red, green and blue: the top left one of a part, and how many pixels
// lie from one row to the next.
struct Source {
    const uint32_t* pixels;
    int pitch;
};

// A picture that has an alpha in each pixel over `to`, unstretched. An opaque one is copied as it is. What
// lies outside the surface is left out.
void picture(SDL_Surface& surface, const SDL_Rect& to, Source from, bool opaque);
// The same, with its channels and its alpha first multiplied by those of `tint`, as the renderer tints.
void tinted(SDL_Surface& surface, const SDL_Rect& to, Source from, SDL_Color tint);

}  // namespace engine::blend
