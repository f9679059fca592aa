// Fits the main screen and the panels at its left to the window.
#pragma once

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace hud {

// 1, or less on a window whose screen is lower than the design area: there the main screen shrinks to the
// screen's height, so that its controls keep the places that they have on a screen of the design's height.
float screenScale();

// Lays `node` over the visible area at screenScale(), and returns the screen's size in `node`'s own points.
engine::Size coverScreen(engine::Node& node);

// `node` shrinks with the main screen about the top-left corner of its parent, which lies in that of the
// screen, so that a menu that hangs below the player frame keeps its place beside it.
void shrinkBelowTopLeft(engine::Node& node);

// `node`, on a parent that covers the design area, shrinks with the main screen about its own anchor, and
// keeps its height above the bottom of the screen in proportion, in the band that the main screen's controls
// leave.
void shrinkAboveBottom(engine::Node& node);

// `layout` lies at the origin of a layer that stands 0.4 design heights above the bottom of the screen. Where
// the screen is too low for that, it moves down, and shrinks to fit between the player frame and the
// joystick. It follows the window from then on.
void fitSidePanel(engine::Node& layout);

}  // namespace hud
