// Internal: where the design area lies in the window.
#pragma once

#include "engine/scene/transform.h"

namespace engine::stage {

void setWindowSize(Size pixels);
// From screen points to window pixels, which count from the top-left corner.
Transform screenToWindow();

}  // namespace engine::stage
