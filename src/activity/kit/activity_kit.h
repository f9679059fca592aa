// What the activity windows share: a boss's preview and icon, and a side panel's slide.
#pragma once

#include <string>

#include "engine/fwd.h"

// Replaces what `holder` shows by the monster's looping animation, standing at its bottom-left corner and
// scaled in percent. The holder may go away while the frames load.
void showMonsterPreview(engine::Node& holder, int monsterId, int scaleXPercent, int scaleYPercent);
// The monster's icon, or the unknown one.
std::string bossIconPath(int monsterId);

// Slides `panel` in `seconds` to `x`, keeping its height; a slide under way gives way to the new one.
void slidePanelTo(engine::Node& panel, float x, float seconds = 0.3f);
