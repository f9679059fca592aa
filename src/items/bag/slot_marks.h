// Which slots of the bag or the warehouse are taken. With the records' positions, this is a grid's whole
// layout.
#pragma once

#include <algorithm>
#include <vector>

#include "items/records/item_record.h"

class SlotMarks {
public:
    explicit SlotMarks(int count) : taken_(count) {}

    int count() const { return static_cast<int>(taken_.size()); }
    void clear() { taken_.assign(taken_.size(), false); }
    void release(int slot) {
        if (slot >= 0 && slot < count()) taken_[slot] = false;
    }

    // Gives an unplaced record the lowest free slot; false when there is none. A record that has a position
    // keeps it, since several grids show the same list.
    bool place(ItemRecord& item) {
        if (item.position != ItemRecord::kUnplaced) return true;
        const auto free = std::find(taken_.begin(), taken_.end(), false);
        if (free == taken_.end()) return false;
        *free = true;
        item.position = static_cast<int>(free - taken_.begin());
        return true;
    }

private:
    std::vector<bool> taken_;
};
