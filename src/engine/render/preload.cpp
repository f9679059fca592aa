#include "engine/render/preload.h"

#include "engine/render/painter.h"
#include "engine/render/pixels.h"
#include "engine/string_map.h"

namespace engine::textures {
namespace {

struct Preloaded {
    StringMap<Ref<Texture>> byPath;
};

}  // namespace

void preload(std::string_view path) {
    Ref<Texture> texture = load(path);
    if (!texture) return;
    if (Painter::instance().renderer()) texture->pixels().handle(false);
    base::singleton<Preloaded>()->byPath.insert_or_assign(std::string(path), std::move(texture));
}

}  // namespace engine::textures
