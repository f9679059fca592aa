// The bag's side of the warehouse window. A tap stores an item.
#pragma once

#include "items/bag/item_grid_panel.h"

class StorageMainPanel : public ItemGridPanel {
public:
    explicit StorageMainPanel(engine::Widget& layout);

    bool init() override;
    void initItem() override;
    void UpdateMoney();

private:
    PressActions actionsFor(int itemId, int typeId) override;
    void sort(engine::Widget& button);

    engine::Text* gold_ = nullptr;
    engine::Text* ingots_ = nullptr;
};
