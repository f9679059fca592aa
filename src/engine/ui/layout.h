// Builds widget trees from layout files (docs/resources.md).
#pragma once

#include <string_view>

#include "engine/fwd.h"

namespace engine {

// A new tree each time; the file is parsed once. Null, and reported, when it is missing or malformed.
Ref<Widget> loadLayout(std::string_view path);
// The same for a file whose root is a plain node.
Ref<Node> loadSceneFile(std::string_view path);
// Forgets every parsed file, so that the next load reads its file again.
void forgetLayouts();

}  // namespace engine
