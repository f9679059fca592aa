// What the activity windows share: a strip of reward cells, a boss's preview and a side panel's slide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

struct Reward {
    int typeId = 0;    // used when there is no name
    std::string name;  // an item named in place of its type
    int count = 0;
};

// Empties `list` and adds one cell a reward, with its count and a tooltip of its type alone.
void fillRewardStrip(engine::ListView& list, const std::vector<Reward>& rewards);

enum class RewardTooltip { None, Plain, WithMenu };
// Adds one cell a named reward after those the list holds, with its count; a name that the item table does
// not know gets no cell.
void appendRewardCells(engine::ListView& list, const std::vector<Reward>& rewards, RewardTooltip tooltip);

// Replaces what `holder` shows by the monster's looping animation, standing at its bottom-left corner and
// scaled in percent. The holder may go away while the frames load.
void showMonsterPreview(engine::Node& holder, int monsterId, int scaleXPercent, int scaleYPercent);
// The monster's icon, or the unknown one.
std::string bossIconPath(int monsterId);

// Slides `panel` in `seconds` to `x`, keeping its height; a slide under way gives way to the new one.
void slidePanelTo(engine::Node& panel, float x, float seconds = 0.3f);
