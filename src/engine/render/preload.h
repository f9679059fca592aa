// Readies a picture ahead of its first use.
#pragma once

#include <string_view>

namespace engine::textures {

// Loads the picture, hands it to the renderer at once, and keeps it safe from forgetUnused().
void preload(std::string_view path);

}  // namespace engine::textures
