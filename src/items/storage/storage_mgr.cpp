/*
 * Keeps the warehouse's records and carries a move between bag and warehouse from the request
 * through the server's answer to the change of records. A request only sends its message and
 * raises the busy indicator; the handler of the answer moves the record and lowers the indicator.
 * Single changes reach the grids through OperatorStorageLayer(), whereas whole lists are filed
 * silently and need a rebuild afterwards.
 */
#include "items/storage/storage_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/bag/item_grid_panel.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_layer.h"
#include "items/storage/storage_protocol.h"
#include "world/player/player_property_mgr.h"

using namespace storage;

namespace {

enum StoreResult { kAsNewRecord = 1, kOntoStack = 2 };

constexpr int kWarehouseFullString = 20005;

}  // namespace

StorageMgr* StorageMgr::Inst() {
    return base::singleton<StorageMgr>();
}

StorageMgr::StorageMgr()
    : NetMgr({
          {kStoreRefused, &StorageMgr::handleRefusal},
          {kStoredOrStacked, &StorageMgr::handleStored},
          {kStored, &StorageMgr::handleStored},
          {kWarehouseFull, &StorageMgr::handleRefusal},
          {kPickOutRefused, &StorageMgr::handleRefusal},
          {kPickedOut, &StorageMgr::handlePickedOut},
          {kBagFull, &StorageMgr::handleRefusal},
          {kRemoteList, &StorageMgr::handleRemoteList},
      }) {}

void StorageMgr::CreateStorageLayer() {
    window_.open(UILayerType::Bag, [this] { CloseStorageLayer(); });
}

void StorageMgr::CloseStorageLayer() {
    window_.close();
}

void StorageMgr::InitStorageLayer() {
    if (!window_) return;
    InitStorageMark();
    // The old positions mean nothing once the marks are cleared, so both are reset before the
    // grids are rebuilt.
    for (auto& [itemId, item] : items_) item.position = ItemRecord::kUnplaced;
    window_->side(ItemStore::Warehouse).initItem();
    window_->side(ItemStore::Bag).initItem();
}

void StorageMgr::UpdateMoney() {
    if (window_) window_->UpdateMoney();
}

void StorageMgr::OperatorStorageLayer(ItemChange change, ItemStore store, int itemId, int value) {
    // The warehouse can also stand as a tab of the bag window, so its changes go there even while
    // this window is shut.
    if (store == ItemStore::Warehouse) BagMgr::Inst()->OperatorBagStorageLayer(change, itemId, value);
    if (window_) window_->side(store).follow(change, itemId, value);
}

ItemRecord* StorageMgr::findItem(int itemId) {
    return findOrNull(items_, itemId);
}

void StorageMgr::AddStorageItem(const ItemRecord& item) {
    // An add for an id already held keeps the first record and tells the grids nothing.
    const auto [entry, isNew] = items_.try_emplace(item.itemId, item);
    if (!isNew) return;
    // The position it came with is a slot of the bag.
    entry->second.position = ItemRecord::kUnplaced;
    OperatorStorageLayer(ItemChange::Add, ItemStore::Warehouse, item.itemId);
}

void StorageMgr::SubStorageItem(int itemId) {
    // The record leaves the list before the grids are told, but stays in hand here so that its
    // slot can still be released.
    const auto entry = items_.extract(itemId);
    if (!entry) return;
    marks_.release(entry.mapped().position);
    OperatorStorageLayer(ItemChange::Remove, ItemStore::Warehouse, itemId);
}

void StorageMgr::ClearStorageData() {
    items_.clear();
    InitStorageMark();
}

// Files a whole list without telling the grids, so the caller has to refresh them. A count of 0
// becomes 1, and of two records with the same id the first stays.
void StorageMgr::fileRecords(std::string_view body) {
    for (ItemRecord& item : parseItemRecords(body)) {
        if (item.count == 0) item.count = 1;
        items_.try_emplace(item.itemId, item);
    }
}

void StorageMgr::Send_MSG_STORAGE_DATA_REQUEST() {
    SendMsg(kQueryRemoteList);
}

void StorageMgr::StorageStoreItem(int itemId, std::string_view name) {
    requestMove(kStore, itemId, name);
    // handleStored() reads no item id from the message and takes it from here.
    pendingStoreId_ = itemId;
}

void StorageMgr::StoragePickOut(int itemId, std::string_view name) {
    requestMove(kPickOut, itemId, name);
}

void StorageMgr::requestMove(int messageId, int itemId, std::string_view name) {
    // A far warehouse is addressed by the id that came with its list, the keeper's by the NPC now
    // in use.
    const int warehouse = viewMode_ == ViewMode::Remote ? remoteId_ : NpcDataMgr::Inst()->currentNpcId();
    SendMsg({.id = messageId, .recog = warehouse, .param1 = itemId, .body = name});
    LoadingMgr::Inst()->SetLoading();
}

void StorageMgr::requestSort() {
    needSortBag_ = true;
    PlayerPropertyMgr::Inst()->SendMsg({.id = kQueryBag, .param1 = 1});
    MissionMgr::Inst()->solveNpcCmd("@storage");
    playerItemController::Inst()->InitBagItemPos();
    BagMgr::Inst()->InitBagMark();
    InitStorageMark();
}

// The window comes before the records: opening it builds the grids, and InitStorageLayer() then
// fills them from the new list. An empty body still opens the window, with an empty warehouse, but
// is reported as kBadBody.
int StorageMgr::handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage& message) {
    ClearStorageData();
    CreateStorageLayer();
    manageMode_ = true;
    fileRecords(message.body());
    InitStorageLayer();
    LoadingMgr::Inst()->DidLoading();
    return message.body().empty() ? kBadBody : kConsumed;
}

int StorageMgr::handleRemoteList(const netMessage& message) {
    ClearStorageData();
    remoteId_ = message.recog();
    fileRecords(message.body());
    BagMgr::Inst()->updateBagSroragePanel();
    if (message.body().empty()) return kBadBody;
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

int StorageMgr::handleStored(const netMessage& message) {
    // kStored counts as a new record whatever its Recog. With kStoredOrStacked the Recog decides:
    // 1 moves the record to the warehouse, 2 only takes it out of the bag, and another value moves
    // nothing.
    const int result = message.id() == kStored ? kAsNewRecord : message.recog();
    if (result == kAsNewRecord) playerItemController::Inst()->Bag2Storage(pendingStoreId_);
    // The stack's new count comes in a message of its own.
    if (result == kOntoStack) playerItemController::Inst()->SubBagItem(pendingStoreId_);
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

int StorageMgr::handlePickedOut(const netMessage& message) {
    playerItemController::Inst()->Storage2Bag(message.recog());
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

// No record was moved ahead of the answer, so a refusal has nothing to undo.
int StorageMgr::handleRefusal(const netMessage& message) {
    if (message.id() == kWarehouseFull) showHint(tr(kWarehouseFullString));
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}
