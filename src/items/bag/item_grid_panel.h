// Three pages of item cells that follow one item list: the base of the bag's and the warehouse's grids.
#pragma once

#include <map>
#include <span>

#include "common/kit/paged_grid.h"
#include "common/kit/press.h"
#include "common/windows/base_panel.h"
#include "items/records/item_change.h"
#include "items/records/item_record.h"

class GoodsItem;
class SlotMarks;

// A record of an unknown type, or one for which no slot is free, has no cell.
class ItemGridPanel : public BasePanel {
public:
    void LoadData() override { initItem(); }

    // Rebuilds every cell.
    virtual void initItem() = 0;
    void AddOneItem(int itemId);
    void SubOneItem(int itemId);
    void ItemProcessBat(std::span<const int> itemIds, ItemChange change = ItemChange::Remove);
    void updateOneItemNum(int itemId, int count);
    void UpdateOneItemExLevel(int itemId, int level);
    // Whichever of the above fits.
    void follow(ItemChange change, int itemId, int value);

protected:
    // In which unplaced records take the free slots. Ties go by item id.
    enum class Order { ItemId, TypeId, SortKey };

    // Dims a button and takes it out of use for a while.
    static void rest(engine::Widget& button, std::string_view timerKey, float seconds);
    // Empty for an unknown type.
    static std::string_view nameOf(int typeId);

    ItemGridPanel(engine::Widget& layout, ItemList& items, SlotMarks& marks);

    // Four rows a page, and as many columns as the slots need. `margin` and `gap` are those of gridSpacing.
    void buildGrid(engine::PageView& view, engine::Vec2 margin, engine::Vec2 gap, engine::Text& countText,
                   float dotsY);
    void rebuildCells(Order order);
    void ClearItem();
    // Null when the item has none.
    GoodsItem* cellOf(int itemId) const;
    // What touching the item's cell does.
    virtual PressActions actionsFor(int itemId, int typeId) = 0;
    // Asks again for the actions of every cell.
    void rebindCells();
    // After a removal.
    virtual void UpdateCount();
    void SetItemCountDesc(size_t count);

private:
    void showCell(ItemRecord& item);
    void removeCell(int itemId);

    ItemList& items_;
    SlotMarks& marks_;
    PagedGrid grid_;
    std::map<int, GoodsItem*> cells_;
    engine::Text* countText_ = nullptr;
};
