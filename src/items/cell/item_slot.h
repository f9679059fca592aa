// A place in a window that shows one item cell at a time, centred in its holder.
//
//     ItemSlot slot(*panel->get("item_bg"));
//     GoodsItem* cell = slot.put(record.typeId);   // the cell shown before is gone
//     slot.clear();
#pragma once

#include <string_view>

#include "base/lifetime.h"
#include "engine/scene/node.h"

class GoodsItem;
struct ItemRecord;

class ItemSlot {
public:
    // The cell's name in its holder.
    static constexpr std::string_view kCellName = "item";

    ItemSlot() = default;
    explicit ItemSlot(engine::Node& holder) : holder_(&holder) {}

    void setHolder(engine::Node& holder);
    engine::Node* holder() const { return holder_.get(); }

    // Replaces the cell shown before, if any. Null without a holder.
    GoodsItem* put(int typeId);
    // Type, count, reinforcement level and lock of the record.
    GoodsItem* put(const ItemRecord& item);
    void clear();

    // Null while the slot is empty.
    GoodsItem* cell() const;
    bool empty() const { return cell() == nullptr; }

private:
    base::Weak<engine::Node> holder_;
};
