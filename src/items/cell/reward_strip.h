// Rewards in item cells: one cell, or a list of them.
//
//     fillRewardStrip(*panel->get<ListView>("listview"), rewards);
#pragma once

#include <vector>

#include "common/kit/reward.h"
#include "engine/fwd.h"

class GoodsItem;

// A cell of the reward's type or name, with its count and a tooltip of its type alone. Null if none can be
// made.
engine::Ref<GoodsItem> rewardCell(const Reward& reward);

// Empties `list` and adds one such cell a reward.
void fillRewardStrip(engine::ListView& list, const std::vector<Reward>& rewards);

enum class RewardTooltip { None, Plain, WithMenu };
// Adds one cell a named reward after those the list holds, with its count; a name that the item table does
// not know gets no cell.
void appendRewardCells(engine::ListView& list, const std::vector<Reward>& rewards, RewardTooltip tooltip);
