// Readies a picture ahead of its first use.
#pragma once

#include <string_view>

namespace engine::textures {

// Loads the picture into the cache and hands it to the renderer at once.
void preload(std::string_view path);
// The same, and keeps it safe from forgetUnused().
void preloadForGood(std::string_view path);

}  // namespace engine::textures
