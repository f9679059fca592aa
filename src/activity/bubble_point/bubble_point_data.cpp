/*
 * Reads two comma-separated tables on the first use of the singleton and answers lookups in them
 * by linear search.
 */
#include "activity/bubble_point/bubble_point_data.h"

#include <algorithm>

#include "base/lifetime.h"
#include "common/util/text_table.h"

BubblePointData* BubblePointData::Inst() {
    static bool loaded = false;
    auto* data = base::singleton<BubblePointData>();
    // std::exchange returns the former flag, so load() runs here on the first call alone.
    if (!std::exchange(loaded, true)) data->load();
    return data;
}

void BubblePointData::load() {
    // Emptied first, so that a repeated load() replaces the rows instead of appending them.
    exp_.clear();
    vip_.clear();
    g_loadtxt(dataTablePath("player_exp.txt"), ',', [this](const base::Fields& row) {
        exp_.push_back({row.number(0), row.number(1)});
    });
    g_loadtxt(dataTablePath("player_vip.txt"), ',', [this](const base::Fields& row) {
        vip_.push_back({row.number(0), row.number(1), row.number(2)});
    });
}

int BubblePointData::FindExpByLevel(int level) const {
    const auto row = std::ranges::find(exp_, level, &ExpRow::level);
    return row == exp_.end() ? 0 : row->exp;
}

int BubblePointData::FindVipByLevel(int vipLevel) const {
    const auto row = std::ranges::find(vip_, vipLevel, &VipRow::vipLevel);
    // The 0 for an unlisted level makes BubblePointMrg look the value up again at its next update.
    return row == vip_.end() ? 0 : row->ceiling;
}
