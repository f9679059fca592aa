// What the activity windows share: a boss's preview and icon, a side panel's slide, and a box kept whole on
// the screen.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/geometry.h"

// Replaces what `holder` shows by the monster's looping animation, standing at its bottom-left corner and
// scaled in percent. The holder may go away while the frames load.
void showMonsterPreview(engine::Node& holder, int monsterId, int scaleXPercent, int scaleYPercent);
// The monster's icon, or the unknown one.
std::string bossIconPath(int monsterId);

// Slides `panel` in `seconds` to `x`, keeping its height; a slide under way gives way to the new one.
void slidePanelTo(engine::Node& panel, float x, float seconds = 0.3f);

// Stands the lower-left corner of `box` at `share` of what the window shows, which centres it on a screen of
// the design's size. Where that leaves the box, with the title and close button that stand out over its
// edges, not whole on the screen, it stands in the middle instead, shrunk as need be. It follows the window
// from then on.
void keepBoxOnScreen(engine::Node& box, engine::Vec2 share);
