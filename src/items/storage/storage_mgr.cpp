#include "items/storage/storage_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

StorageMgr::StorageMgr() = default;

StorageMgr* StorageMgr::Inst() {
    return base::singleton<StorageMgr>();
}

void StorageMgr::CreateStorageLayer() {
    NOT_BUILT();
}

void StorageMgr::CloseStorageLayer() {
    NOT_BUILT();
}

void StorageMgr::InitStorageLayer() {
    NOT_BUILT();
}

void StorageMgr::UpdateMoney() {
    NOT_BUILT();
}

void StorageMgr::OperatorStorageLayer(ItemChange, ItemStore, int, int) {
    NOT_BUILT();
}

int StorageMgr::handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage&) {
    NOT_BUILT();
    return {};
}

void StorageMgr::Send_MSG_STORAGE_DATA_REQUEST() {
    NOT_BUILT();
}

void StorageMgr::StorageStoreItem(int, std::string_view) {
    NOT_BUILT();
}

void StorageMgr::StoragePickOut(int, std::string_view) {
    NOT_BUILT();
}

void StorageMgr::requestSort() {
    NOT_BUILT();
}

ItemRecord* StorageMgr::findItem(int) {
    NOT_BUILT();
    return {};
}

void StorageMgr::AddStorageItem(const ItemRecord&) {
    NOT_BUILT();
}

void StorageMgr::SubStorageItem(int) {
    NOT_BUILT();
}

void StorageMgr::ClearStorageData() {
    NOT_BUILT();
}
