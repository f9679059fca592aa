/*
 * Builds the warehouse window from its layout, with the warehouse's grid and the bag's side by
 * side, and lets StorageMgr reach either one through side().
 */
#include "items/storage/storage_layer.h"

#include "common/kit/widget_kit.h"
#include "items/storage/storage_main_panel.h"
#include "items/storage/storage_mgr.h"
#include "items/storage/storage_storage_panel.h"
#include "shop/store/store_mgr.h"

using namespace engine;

bool StorageLayer::init() {
    Widget* root = addLayout(*this, "storage_layer");
    if (!root) return false;
    root->get("button_close")->onTap([] { StorageMgr::Inst()->CloseStorageLayer(); });
    warehouse_ = make<StorageStoragePanel>(*root->get("panel_0"));
    bag_ = make<StorageMainPanel>(*root->get("panel_1"));

    // Opening this window addresses later moves to the keeper, even if a far warehouse was in use
    // before.
    StorageMgr::Inst()->setViewMode(StorageMgr::ViewMode::Keeper);
    StoreMgr::Inst()->RequestBagStoreData();
    return true;
}

ItemGridPanel& StorageLayer::side(ItemStore store) const {
    if (store == ItemStore::Bag) return *bag_;
    return *warehouse_;
}

void StorageLayer::UpdateMoney() {
    bag_->UpdateMoney();
}
