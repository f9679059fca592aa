// The ranking window: the person and level boards on two tabs, filtered by job.
#pragma once

#include <array>
#include <span>

#include "common/kit/tab_strip.h"
#include "social/ranking/rank_panel.h"

class RankLayer : public engine::Layer {
public:
    static constexpr int kCurrentTab = -1;

    bool init() override;

    // Shows a tab and asks for its first page; kCurrentTab reloads the one that is shown.
    void SetLayerTag(int tab);

    // By board index: 0 the person board, 1 the level board. Other indexes do nothing.
    void SetMainPlayerRank(const ranking::RankItemData& record, int board);
    void AddRankItems(std::span<const ranking::RankItemData> records, int board);
    void RemoveAllItems(int board);
    void AddNextPageItem(int board);
    void RemoveNextPageItem(int board);

private:
    struct Filter {
        engine::Node* pointer = nullptr;
    };

    RankPanel* panel(int board) const;
    void ChooseProfessionCallBack(int filter);

    TabStrip tabs_;
    std::array<Filter, ranking::kJobFilterCount + 1> filters_{};  // from 1
    std::array<engine::Ref<RankPanel>, 2> panels_;
};
