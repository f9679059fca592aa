// The warehouse's grid, in its own window and as a tab of the bag window. A tap takes an item out.
#pragma once

#include "items/bag/item_grid_panel.h"

// Its layout is the template `warehouse_panel`.
class StorageStoragePanel : public ItemGridPanel {
public:
    explicit StorageStoragePanel(engine::Widget& layout);

    bool init() override;
    void initItem() override { rebuildCells(Order::SortKey); }

private:
    PressActions actionsFor(int itemId, int typeId) override;
};
