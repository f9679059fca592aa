#include "items/bag/item_grid_panel.h"

#include "base/lifetime.h"
#include "base/not_built.h"

ItemGridPanel::ItemGridPanel(engine::Widget& layout, ItemList& items, SlotMarks& marks)
    : BasePanel(layout), items_(items), marks_(marks) {}

void ItemGridPanel::AddOneItem(int) {
    NOT_BUILT();
}

void ItemGridPanel::SubOneItem(int) {
    NOT_BUILT();
}

void ItemGridPanel::ItemProcessBat(std::span<const int>, ItemChange) {
    NOT_BUILT();
}

void ItemGridPanel::updateOneItemNum(int, int) {
    NOT_BUILT();
}

void ItemGridPanel::UpdateOneItemExLevel(int, int) {
    NOT_BUILT();
}

void ItemGridPanel::follow(ItemChange, int, int) {
    NOT_BUILT();
}
