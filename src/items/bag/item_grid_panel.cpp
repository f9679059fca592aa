/*
 * Keeps a paged grid of cells in step with a list of item records; the derived panel supplies the
 * list, the slot marks and, through actionsFor, what a press does. rebuildCells lays out
 * everything, while follow and ItemProcessBat touch only the cells concerned. The map from item id
 * to cell has to match what is drawn, so showCell fills it and removeCell and ClearItem empty it.
 * buildGrid must run first, since it sets up the grid and the counter text.
 */
#include "items/bag/item_grid_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/util/lookup.h"
#include "items/bag/grid_measures.h"
#include "items/bag/slot_marks.h"
#include "items/cell/goods_item.h"

using namespace engine;

namespace {

constexpr int kRows = 4;
constexpr int kRestingOpacity = 100;

int sortKeyOf(const ItemRecord* item) {
    const auto* type = itemType(item->typeId);
    // Records of an unknown type sort as if their key were 0.
    return type ? type->sortKey : 0;
}

}  // namespace

ItemGridPanel::ItemGridPanel(Widget& layout, ItemList& items, SlotMarks& marks)
    : BasePanel(layout), items_(items), marks_(marks) {}

void ItemGridPanel::rest(Widget& button, std::string_view timerKey, float seconds) {
    setUsable(button, false, kRestingOpacity);
    button.scheduleOnce(timerKey, seconds, [&button] { setUsable(button, true, kRestingOpacity); });
}

std::string_view ItemGridPanel::nameOf(int typeId) {
    const auto* type = itemType(typeId);
    // The view points to the name in the item table; an unknown type gives an empty one.
    return type ? type->name : std::string_view();
}

void ItemGridPanel::buildGrid(PageView& view, Vec2 margin, Vec2 gap, Text& countText, float dotsY) {
    const auto [firstCenter, step] = gridSpacing(view.height(), margin, gap);
    // The columns follow from the number of slots: 96 slots on 3 pages of 4 rows make 96 / 12 = 8.
    // A remainder would be cut off, leaving slots without a place.
    grid_.build(view, {marks_.count() / (kGridPages * kRows), kRows, firstCenter, step, slotImage()},
                kGridPages);
    grid_.dots().buildBelow(view, kGridPages, dotsY);
    countText_ = &countText;
}

void ItemGridPanel::rebuildCells(Order order) {
    ClearItem();
    std::vector<ItemRecord*> records;
    for (auto& [itemId, item] : items_) records.push_back(&item);
    // Both sorts are stable, so records with equal keys stay in the list's own order, which is
    // also the order used when neither applies.
    if (order == Order::TypeId) std::ranges::stable_sort(records, {}, &ItemRecord::typeId);
    if (order == Order::SortKey) std::ranges::stable_sort(records, {}, sortKeyOf);
    for (ItemRecord* item : records) showCell(*item);
    SetItemCountDesc(cells_.size());
}

void ItemGridPanel::ClearItem() {
    for (const auto& [itemId, cell] : cells_) cell->removeFromParent();
    cells_.clear();
}

void ItemGridPanel::showCell(ItemRecord& item) {
    // The type is tested first, so that a record that can't be drawn takes no slot. The marks come
    // before the grid, which reads the record's position.
    if (!itemType(item.typeId) || !marks_.place(item)) return;
    const auto cell = GoodsItem::create();
    if (!grid_.place(cell, item.position)) return;
    cell->showRecord(item);
    cell->setTag(item.itemId);
    onTapOrHold(*cell->getGoodsIcon(), actionsFor(item.itemId, item.typeId));
    cells_[item.itemId] = cell.get();
}

void ItemGridPanel::removeCell(int itemId) {
    // Takes the entry out of the map and the cell off the grid together; an id without a cell is
    // ignored. The slot's mark is left as it is.
    if (const auto entry = cells_.extract(itemId)) entry.mapped()->removeFromParent();
}

void ItemGridPanel::rebindCells() {
    for (const auto& [itemId, cell] : cells_)
        onTapOrHold(*cell->getGoodsIcon(), actionsFor(itemId, cell->typeId()));
}

GoodsItem* ItemGridPanel::cellOf(int itemId) const {
    const auto* cell = findOrNull(cells_, itemId);
    return cell ? *cell : nullptr;
}

void ItemGridPanel::AddOneItem(int itemId) {
    ItemRecord* item = findOrNull(items_, itemId);
    // The record must be in the list before this call; otherwise nothing changes, not even a cell
    // already drawn.
    if (!item) return;
    removeCell(itemId);  // The server may send a record again.
    showCell(*item);
    SetItemCountDesc(cells_.size());
}

void ItemGridPanel::SubOneItem(int itemId) {
    removeCell(itemId);
    UpdateCount();
}

void ItemGridPanel::ItemProcessBat(std::span<const int> itemIds, ItemChange change) {
    if (change != ItemChange::Remove) return;
    for (const int itemId : itemIds) removeCell(itemId);
    // Once for the whole batch, not for each item.
    UpdateCount();
}

void ItemGridPanel::updateOneItemNum(int itemId, int count) {
    if (GoodsItem* cell = cellOf(itemId)) cell->setGoodsNum(count);
}

void ItemGridPanel::UpdateOneItemExLevel(int itemId, int level) {
    if (GoodsItem* cell = cellOf(itemId)) cell->setReinforce(level);
}

void ItemGridPanel::follow(ItemChange change, int itemId, int value) {
    switch (change) {
        case ItemChange::Add:
            return AddOneItem(itemId);
        case ItemChange::Remove:
            return SubOneItem(itemId);
        case ItemChange::Count:
            return updateOneItemNum(itemId, value);
        case ItemChange::Level:
            return UpdateOneItemExLevel(itemId, value);
        // Taking on and off don't concern a grid.
        default:
            return;
    }
}

// A derived panel may count differently, as BagMainPanel does with the bag's records.
void ItemGridPanel::UpdateCount() {
    SetItemCountDesc(cells_.size());
}

void ItemGridPanel::SetItemCountDesc(size_t count) {
    // With 35 items and 96 slots the text is "35/96".
    countText_->setText(fmt::format("{}/{}", count, marks_.count()));
}
