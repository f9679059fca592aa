// Keeps the controls of a screen whole in a window whose shape crops the design area.
#pragma once

#include "engine/fwd.h"

// From now on `node` is scaled about its centre by the share of the design area that the window shows.
void shrinkToScreen(engine::Node& node);

// The same for a control that lies loose on a screen that covers the design area, in front of the screen's
// picture: it also draws nearer the middle of the design area by that share, so that the controls of the
// screen keep their places among each other.
void shrinkTowardsMiddle(engine::Node& node);
