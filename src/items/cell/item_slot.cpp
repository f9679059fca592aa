/*
 * Finds its cell by name among the holder's children instead of keeping a pointer, so a cell
 * removed elsewhere leaves nothing stale. The holder is held weakly, and once it is gone put and
 * cell return null.
 */
#include "items/cell/item_slot.h"

#include "items/cell/goods_item.h"

void ItemSlot::setHolder(engine::Node& holder) {
    // Clears the old holder while holder_ still points to it. Setting the same holder again keeps
    // its cell.
    if (holder_.get() != &holder) clear();
    holder_ = &holder;
}

GoodsItem* ItemSlot::put(int typeId) {
    engine::Node* holder = holder_.get();
    if (!holder) return nullptr;
    clear();
    GoodsItem* cell = GoodsItem::createIn(*holder, typeId);
    cell->setName(kCellName);
    return cell;
}

GoodsItem* ItemSlot::put(const ItemRecord& item) {
    GoodsItem* cell = put(GoodsItem::kNone);
    if (cell) cell->showRecord(item);
    return cell;
}

void ItemSlot::clear() {
    // Several may have gathered when the holder was filled by hand as well.
    while (GoodsItem* old = cell()) old->removeFromParent();
}

GoodsItem* ItemSlot::cell() const {
    engine::Node* holder = holder_.get();
    return holder ? holder->findChild<GoodsItem>(kCellName) : nullptr;
}
