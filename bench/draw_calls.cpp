/*
 * Catches the draw calls on their way from the engine to SDL or to the painter's own blending.
 * Each wrapper looks at two switches: `withholding` drops the call, `recording` stores a copy and
 * still carries it out. `ofNextFrame` and `listOnly` set one of them for the length of a single
 * render and reset it afterwards. The stored calls go to the real functions directly, so a replay
 * passes neither switch and records nothing.
 */
#include "draw_calls.h"

#include <SDL.h>

#include "engine/application.h"
#include "engine/render/blend.h"
#include "engine/render/painter.h"

namespace {

std::vector<std::function<void()>>* recording = nullptr;
bool withholding = false;

// An argument as it is kept for the replay: what the engine lends for the call is copied.
template <class T>
struct Kept {
    explicit Kept(T argument) : value(argument) {}
    T get() const { return value; }

    T value;
};

// Pointers to const, such as rectangles, may point at something that is gone by the time of the
// replay, so the value is kept and a null stays null. Renderers and textures come as plain
// pointers and are kept as such.
template <class T>
struct Kept<const T*> {
    explicit Kept(const T* argument) : value(argument ? std::optional(*argument) : std::nullopt) {}
    const T* get() const { return value ? &*value : nullptr; }

    std::optional<T> value;
};

template <class Result, class... Arguments>
Result pass(Result (*call)(Arguments...), Arguments... arguments) {
    // The engine sees a zero, which is SDL's code for success, and carries on as if the call had
    // been made. For void calls this returns nothing.
    if (withholding) return Result();
    if (recording)
        recording->push_back([call, ... kept = Kept<Arguments>(arguments)] { call(kept.get()...); });
    return call(arguments...);
}

// The painter's own blending, straight into the pixels of the window.
template <class... Arguments>
void passOwn(void (*call)(SDL_Surface&, Arguments...), SDL_Surface& surface,
             std::type_identity_t<Arguments>... arguments) {
    if (withholding) return;
    if (recording) {
        // The decay turns a reference such as `const SDL_Rect&` into a copy of its own. The
        // surface stays a reference, because the replay has to paint into the same one, which must
        // outlive the recording.
        recording->push_back(
            [call, &surface, ... kept = std::decay_t<Arguments>(arguments)] { call(surface, kept...); });
    }
    call(surface, arguments...);
}

std::vector<uint32_t> shownPixels() {
    SDL_Renderer* renderer = engine::Painter::instance().renderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
}

}  // namespace

// The linker prescribes these names. bench/CMakeLists.txt lists the same calls.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#define WRAP(Result, name, parameters, ...)      \
    extern "C" Result __real_##name parameters;  \
    extern "C" Result __wrap_##name parameters { \
        return pass(__real_##name, __VA_ARGS__); \
    }

WRAP(int, SDL_RenderClear, (SDL_Renderer * renderer), renderer)
WRAP(int, SDL_RenderCopyEx,
     (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to, double angle,
      const SDL_Point* centre, SDL_RendererFlip flip),
     renderer, texture, from, to, angle, centre, flip)
WRAP(int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* box), renderer, box)
WRAP(void, SDL_RenderPresent, (SDL_Renderer * renderer), renderer)
WRAP(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* box), renderer, box)
WRAP(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode), renderer, mode)
WRAP(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), renderer, r,
     g, b, a)
WRAP(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), texture, alpha)
WRAP(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), texture, mode)
WRAP(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), texture, r, g, b)

extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

// The engine passes no indices.
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int count, const int* indices,
                                         int indexCount) {
    // This one cannot go through `pass`, which would keep just the first vertex, as a pointer does
    // not tell how many follow. All `count` vertices are copied here. The indices are not kept,
    // and the replay draws without them.
    if (withholding) return 0;
    if (recording) {
        recording->push_back([=, kept = std::vector(vertices, vertices + count)] {
            __real_SDL_RenderGeometry(renderer, texture, kept.data(), count, nullptr, 0);
        });
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

// The painter's blending, by the names that the compiler gives engine::blend::fill, picture and tinted.
using engine::blend::Source;
// The mangled names contain the parameter types. When one of these functions changes its
// parameters, its name here and in the linker's list must change too, or its calls no longer pass
// through the wrapper.
#define WRAP_OWN(name, parameters, ...)        \
    extern "C" void __real_##name parameters;  \
    extern "C" void __wrap_##name parameters { \
        passOwn(__real_##name, __VA_ARGS__);   \
    }

WRAP_OWN(_ZN6engine5blend4fillER11SDL_SurfaceRK8SDL_Rect9SDL_Color,
         (SDL_Surface & surface, const SDL_Rect& box, SDL_Color color), surface, box, color)
WRAP_OWN(_ZN6engine5blend7pictureER11SDL_SurfaceRK8SDL_RectNS0_6SourceEb,
         (SDL_Surface & surface, const SDL_Rect& to, Source from, bool opaque), surface, to, from, opaque)
WRAP_OWN(_ZN6engine5blend6tintedER11SDL_SurfaceRK8SDL_RectNS0_6SourceE9SDL_Color,
         (SDL_Surface & surface, const SDL_Rect& to, Source from, SDL_Color tint), surface, to, from, tint)
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace bench {

DrawCalls DrawCalls::ofNextFrame() {
    DrawCalls frame;
    recording = &frame.calls_;
    engine::application::render();
    // `recording` points into a local object, so it must not stay set beyond this function.
    recording = nullptr;
    return frame;
}

void DrawCalls::listOnly() {
    withholding = true;
    engine::application::render();
    withholding = false;
}

void DrawCalls::replay() const {
    for (const auto& call : calls_) call();
}

bool DrawCalls::isFaithful() const {
    engine::application::render();
    const auto byEngine = shownPixels();
    // Without clearing, the engine's pixels would still be there and would hide a call that is
    // missing from the replay.
    engine::Painter::instance().clear();
    replay();
    return shownPixels() == byEngine;
}

}  // namespace bench
