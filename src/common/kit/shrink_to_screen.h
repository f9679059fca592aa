// Keeps the controls of a screen whole in a window whose shape crops the design area.
#pragma once

#include "engine/fwd.h"

// From now on `node` is scaled about its centre by the share of the design area that the window shows.
void shrinkToScreen(engine::Node& node);
