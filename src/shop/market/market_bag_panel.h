// The sell tab of the market: the player's own offers beside three pages of the bag's items.
#pragma once

#include <vector>

#include "common/kit/paged_grid.h"
#include "common/windows/base_panel.h"

class GoodsItem;

class MarketBagPanel : public BasePanel {
public:
    static constexpr int kPages = 3;
    static constexpr int kRows = 4;
    static constexpr int kColumns = 6;
    static constexpr int kCells = kPages * kRows * kColumns;

    using BasePanel::BasePanel;

    bool init() override;
    // The own offers have arrived.
    void UpdatePanelView() override;
    void AddBagItem(int itemId);
    void SubBagItem(int itemId);

private:
    struct Cell {
        int itemId;
        int typeId;
        int slot;
        GoodsItem* cell;
    };

    void InitBagView();
    void InitBagItem();
    // False when every cell is taken.
    bool showItem(int itemId, bool withLevel);
    // An own offer's tooltip, whose menu withdraws it.
    void TouchListItemCallBack(int itemId);

    engine::ListView* offers_ = nullptr;
    engine::PageView* pages_ = nullptr;
    PagedGrid grid_;
    std::vector<bool> occupied_ = std::vector<bool>(kCells, false);
    std::vector<Cell> cells_;
};
