// Opens and closes the tooltips of items and of equipment.
#pragma once

#include "common/kit/window_slot.h"
#include "items/tooltips/item_view_source.h"

class EquipInfoLayer;
class ItemInfoLayer;

// An item id of -1 says that there is no record. A tooltip that is open stays as it is.
class ItemInfoMgr {
public:
    static ItemInfoMgr* Inst();

    // The tooltip that fits the type; none for an unknown one.
    void CreateInfoLayer(int typeId, ItemViewSource source = ItemViewSource::TypeOnly, int itemId = 0,
                         bool withMenu = false);

    ItemInfoLayer* CreateItemInfoLayer(int typeId, ItemViewSource source, int itemId, bool withMenu);
    void CloseItemInfoLayer();
    EquipInfoLayer* CreateEquipInfoLayer(int typeId, ItemViewSource source, int itemId, bool withMenu);
    void CloseEquipInfoLayer();
    // A second equipment tooltip, to the left of the first.
    EquipInfoLayer* CreateEquipCmpLayer(int typeId, ItemViewSource source, int itemId);
    void CloseEquipCmpLayer();

private:
    WindowSlot<ItemInfoLayer> itemTip_;
    WindowSlot<EquipInfoLayer> equipTip_;
    WindowSlot<EquipInfoLayer> comparisonTip_;
};
