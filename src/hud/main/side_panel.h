// Fits a panel into the free place at the left of the main screen.
#pragma once

#include "engine/fwd.h"

namespace hud {

// `layout` lies at the origin of a layer that stands 0.4 design heights above the bottom of the screen. Where
// the screen is too low for that, it moves down, and shrinks to fit between the player frame and the
// joystick. It follows the window from then on.
void fitSidePanel(engine::Node& layout);

}  // namespace hud
