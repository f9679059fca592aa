#include "engine/render/blend.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::blend {
namespace {

constexpr uint32_t kRedAndBlue = 0x00FF00FF;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr uint32_t kColour = 0x00FFFFFF;

// Each channel times `share` / 256, rounded down. Red and blue share one multiplication: neither
// product reaches the other's bits.
uint32_t scaled(uint32_t pixel, uint32_t share) {
    return ((pixel & kRedAndBlue) * share >> 8 & kRedAndBlue) | ((pixel & kGreen) * share >> 8 & kGreen);
}

// The renderer's rule: source times alpha plus destination times its complement, each rounded down on its
// own, and exactly the one or the other at the ends. The sum stays below 255, so no channel carries.
uint32_t over(uint32_t source, uint32_t target) {
    const uint32_t alpha = source >> 24;
    if (alpha == 0) return target;
    if (alpha == SDL_ALPHA_OPAQUE) return (target & ~kColour) | (source & kColour);
    return (target & ~kColour) | (scaled(source, alpha) + scaled(target, SDL_ALPHA_OPAQUE - alpha));
}

// Tinted, the renderer works in 255ths, and weights the source before it adds it.
uint32_t tintedOver(uint32_t source, uint32_t target, const SDL_Color& tint) {
    const uint32_t alpha = (source >> 24) * tint.a / 255;
    if (alpha == 0) return target;
    uint32_t result = target & ~kColour;
    const uint32_t factors[] = {tint.b, tint.g, tint.r};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = channel * 8;
        uint32_t colour = (source >> shift & 0xFF) * factors[channel] / 255;
        if (alpha < SDL_ALPHA_OPAQUE) colour = colour * alpha / 255;
        result |= (colour + (SDL_ALPHA_OPAQUE - alpha) * (target >> shift & 0xFF) / 255) << shift;
    }
    return result;
}

uint32_t* rowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch);
}

SDL_Rect onSurface(const SDL_Surface& surface, const SDL_Rect& box) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect shown{};
    return SDL_IntersectRect(&box, &whole, &shown) ? shown : SDL_Rect{};
}

// Calls `row(target, source, count)` for each row of the part of `to` on the surface.
template <class Row>
void eachRow(SDL_Surface& surface, const SDL_Rect& to, Source from, Row row) {
    const SDL_Rect shown = onSurface(surface, to);
    if (shown.w <= 0) return;
    const uint32_t* source = from.pixels + ptrdiff_t{shown.y - to.y} * from.pitch + (shown.x - to.x);
    for (int y = shown.y; y < shown.y + shown.h; ++y, source += from.pitch)
        row(rowOf(surface, y) + shown.x, source, shown.w);
}

#ifdef __SSE2__
// Four pixels at a time, by the rule above, each channel widened to 16 bits for its products.
struct Four {
    static __m128i load(const uint32_t* pixels) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    }
    static void store(uint32_t* pixels, __m128i four) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
    }
    // The channels of `colours`, with the unused byte of `target`.
    static __m128i into(__m128i target, __m128i colours) {
        const __m128i colour = _mm_set1_epi32(static_cast<int>(kColour));
        return _mm_or_si128(_mm_andnot_si128(colour, target), _mm_and_si128(colour, colours));
    }
    // Each byte times the 16-bit share of its lane, over 256, rounded down.
    static __m128i scaled(__m128i pixels, __m128i lowShares, __m128i highShares) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), lowShares), 8);
        const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), highShares), 8);
        return _mm_packus_epi16(low, high);
    }
};
#endif

void fillRow(uint32_t* pixels, int count, uint32_t part, uint32_t rest) {
    int x = 0;
#ifdef __SSE2__
    const __m128i shares = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i parts = _mm_set1_epi32(static_cast<int>(part));
    for (; x + 4 <= count; x += 4) {
        const __m128i target = Four::load(pixels + x);
        Four::store(pixels + x,
                    Four::into(target, _mm_add_epi8(parts, Four::scaled(target, shares, shares))));
    }
#endif
    for (; x < count; ++x) pixels[x] = (pixels[x] & ~kColour) | (part + scaled(pixels[x], rest));
}

void blendRow(uint32_t* pixels, const uint32_t* from, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(SDL_ALPHA_OPAQUE);
    const __m128i full = _mm_set1_epi16(SDL_ALPHA_OPAQUE);
    for (; x + 4 <= count; x += 4) {
        const __m128i source = Four::load(from + x);
        const __m128i alpha = _mm_srli_epi32(source, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i target = Four::load(pixels + x);
        // Each pixel's alpha in the four 16-bit lanes of its channels.
        const __m128i pairs = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i low = _mm_unpacklo_epi32(pairs, pairs);
        const __m128i high = _mm_unpackhi_epi32(pairs, pairs);
        __m128i mixed =
            _mm_add_epi8(Four::scaled(source, low, high),
                         Four::scaled(target, _mm_sub_epi16(full, low), _mm_sub_epi16(full, high)));
        const __m128i whole = _mm_cmpeq_epi32(alpha, opaque);
        mixed = _mm_or_si128(_mm_and_si128(whole, source), _mm_andnot_si128(whole, mixed));
        mixed = _mm_or_si128(_mm_and_si128(clear, target), _mm_andnot_si128(clear, mixed));
        Four::store(pixels + x, Four::into(target, mixed));
    }
#endif
    for (; x < count; ++x) pixels[x] = over(from[x], pixels[x]);
}

}  // namespace

bool canWrite(const SDL_Surface& surface) {
    return surface.pixels && !SDL_MUSTLOCK(&surface) && surface.format->format == SDL_PIXELFORMAT_XRGB8888;
}

void fill(SDL_Surface& surface, const SDL_Rect& box, SDL_Color color) {
    const SDL_Rect shown = onSurface(surface, box);
    if (shown.w <= 0 || color.a == 0) return;
    const uint32_t packed = uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
    const bool isOpaque = color.a == SDL_ALPHA_OPAQUE;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        uint32_t* pixels = rowOf(surface, y) + shown.x;
        if (isOpaque) {
            std::fill_n(pixels, shown.w, packed);
        } else {
            fillRow(pixels, shown.w, scaled(packed, color.a), SDL_ALPHA_OPAQUE - color.a);
        }
    }
}

void picture(SDL_Surface& surface, const SDL_Rect& to, Source from, bool opaque) {
    if (!opaque) return eachRow(surface, to, from, blendRow);
    eachRow(surface, to, from,
            [](uint32_t* target, const uint32_t* source, int count) { std::copy_n(source, count, target); });
}

void tinted(SDL_Surface& surface, const SDL_Rect& to, Source from, SDL_Color tint) {
    eachRow(surface, to, from, [&](uint32_t* target, const uint32_t* source, int count) {
        for (int x = 0; x < count; ++x) target[x] = tintedOver(source[x], target[x], tint);
    });
}

}  // namespace engine::blend
