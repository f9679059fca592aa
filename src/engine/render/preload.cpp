/*
 * Loads a picture and, if there is a renderer, uploads its colour copy at once.
 */
#include "engine/render/preload.h"

#include "engine/render/painter.h"
#include "engine/render/pixels.h"
#include "engine/string_map.h"

namespace engine::textures {
namespace {

// These extra references keep use_count() above the number of cache entries, which forgetUnused()
// compares.
struct Preloaded {
    StringMap<Ref<Texture>> byPath;
};

}  // namespace

void preload(std::string_view path) {
    const Ref<Texture> texture = load(path);
    if (texture && Painter::instance().renderer()) texture->pixels().handle(false);
}

void preloadForGood(std::string_view path) {
    preload(path);
    base::singleton<Preloaded>()->byPath.insert_or_assign(std::string(path), cached(path));
}

}  // namespace engine::textures
