/*
 * Lays the warehouse's records out as a paged grid over StorageMgr's item list and slot marks, and
 * turns a tap into a request to take the item out.
 */
#include "items/storage/storage_storage_panel.h"

#include "engine/ui/widgets.h"
#include "items/storage/storage_mgr.h"
#include "items/tooltips/item_info_mgr.h"

using namespace engine;

namespace {

constexpr Vec2 kMargin{0.0384f, 0.016f};
constexpr Vec2 kGap{0.016f, 0.016f};

}  // namespace

StorageStoragePanel::StorageStoragePanel(Widget& layout)
    : ItemGridPanel(layout, StorageMgr::Inst()->items(), StorageMgr::Inst()->slotMarks()) {}

bool StorageStoragePanel::init() {
    auto* count = layout().get<Text>("count");
    // The count label's own height on the panel also serves as the height of the page dots.
    buildGrid(*layout().get<PageView>("page_view"), kMargin, kGap, *count, count->position().y);
    StorageMgr::Inst()->setIsManageMode(true);
    return true;
}

PressActions StorageStoragePanel::actionsFor(int itemId, int typeId) {
    const auto pickOut = [=] {
        // The mode is read at the tap, so switching it takes effect without rebuilding the cells.
        auto* storage = StorageMgr::Inst();
        if (storage->getIsManageMode()) storage->StoragePickOut(itemId, nameOf(typeId));
    };
    return {.onTap = pickOut, .onHold = [=] {
                ItemInfoMgr::Inst()->CreateInfoLayer(typeId, ItemViewSource::Warehouse, itemId, true);
            }};
}
