#include "items/storage/storage_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

StorageMgr* StorageMgr::Inst() {
    return base::singleton<StorageMgr>();
}

int StorageMgr::handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage&) {
    NOT_BUILT();
    return 1;
}

ItemRecord* StorageMgr::findItem(int) {
    NOT_BUILT();
    return nullptr;
}

void StorageMgr::AddStorageItem(const ItemRecord&) {
    NOT_BUILT();
}

void StorageMgr::SubStorageItem(int) {
    NOT_BUILT();
}

void StorageMgr::OperatorStorageLayer(ItemChange, ItemStore, int, int) {
    NOT_BUILT();
}
