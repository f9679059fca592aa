// Owns the warehouse's records and its window, and moves items between the bag and the warehouse.
#pragma once

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/bag/slot_marks.h"
#include "items/records/item_change.h"
#include "items/records/item_record.h"

class StorageLayer;

class StorageMgr : public NetMgr {
public:
    // Whom the requests to store and pick out are addressed to.
    enum class ViewMode { Keeper, Remote };

    static constexpr int kSlots = 48;

    static StorageMgr* Inst();
    StorageMgr();

    void CreateStorageLayer();
    void CloseStorageLayer();
    void InitStorageLayer();
    void UpdateMoney();
    void OperatorStorageLayer(ItemChange change, ItemStore store, int itemId, int value = -1);

    // Handed on by the NPC controller.
    int handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage& message);
    void Send_MSG_STORAGE_DATA_REQUEST();
    void StorageStoreItem(int itemId, std::string_view name);
    void StoragePickOut(int itemId, std::string_view name);
    // Asks for both lists again, to lay them out in order.
    void requestSort();

    ItemList& items() { return items_; }
    // Null when the warehouse lacks it.
    ItemRecord* findItem(int itemId);
    void AddStorageItem(const ItemRecord& item);
    void SubStorageItem(int itemId);
    void ClearStorageData();
    SlotMarks& slotMarks() { return marks_; }
    void InitStorageMark() { marks_.clear(); }

    void setViewMode(ViewMode mode) { viewMode_ = mode; }
    // Set by the arrange and sort buttons, and cleared by the next bag grid that is rebuilt.
    bool getNeedSortBag() const { return needSortBag_; }
    void setNeedSortBag(bool needed) { needSortBag_ = needed; }
    // Items can be picked out only while it is set.
    bool getIsManageMode() const { return manageMode_; }
    void setIsManageMode(bool on) { manageMode_ = on; }

private:
    int handleRemoteList(const netMessage& message);
    int handleStored(const netMessage& message);
    int handlePickedOut(const netMessage& message);
    int handleRefusal(const netMessage& message);

    void fileRecords(std::string_view body);
    void requestMove(int messageId, int itemId, std::string_view name);

    WindowSlot<StorageLayer> window_;
    ItemList items_;
    SlotMarks marks_{kSlots};
    ViewMode viewMode_ = ViewMode::Keeper;
    int remoteId_ = 0;
    int pendingStoreId_ = -1;
    bool needSortBag_ = false;
    bool manageMode_ = false;
};
