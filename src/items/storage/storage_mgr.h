// Owns the warehouse's records and its window.
#pragma once

#include "common/kit/net_mgr.h"
#include "items/records/item_change.h"
#include "items/records/item_record.h"

class StorageMgr : public NetMgr {
public:
    static StorageMgr* Inst();

    int handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage& message);
    ItemRecord* findItem(int itemId);
    void AddStorageItem(const ItemRecord& item);
    void SubStorageItem(int itemId);
    void OperatorStorageLayer(ItemChange change, ItemStore store, int itemId, int value = -1);
};
