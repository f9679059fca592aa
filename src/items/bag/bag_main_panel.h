// The bag's grid in the bag and character windows, with the purse and the buttons to sell and arrange.
#pragma once

#include "items/bag/item_grid_panel.h"

// Its layout is the template `bag_main_panel`.
class BagMainPanel : public ItemGridPanel {
public:
    explicit BagMainPanel(engine::Widget& layout);

    bool init() override;
    void initItem() override;
    void UpdateMoney();
    // The bag window's tab. Beside the warehouse tab a tap stores an item, and only a long press shows it.
    void SetFuncType(int tab);

private:
    PressActions actionsFor(int itemId, int typeId) override;
    void UpdateCount() override;
    void select(int itemId);
    static void arrange(engine::Widget& button);

    engine::Text* ingots_ = nullptr;
    engine::Text* gold_ = nullptr;
    int tab_ = 0;
    int selectedId_ = -1;
};
