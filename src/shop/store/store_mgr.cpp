#include "shop/store/store_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

StoreMgr* StoreMgr::Inst() {
    return base::singleton<StoreMgr>();
}

int StoreMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}

void StoreMgr::UpdateMoney() {
    NOT_BUILT();
}

void StoreMgr::RequestBagStoreData() {
    NOT_BUILT();
}

const std::map<int, StoreMgr::StoreItem>& StoreMgr::bagStore() const {
    NOT_BUILT();
    static const std::map<int, StoreItem> none;
    return none;
}

void StoreMgr::buyItem(int, int, std::string_view, std::string_view) {
    NOT_BUILT();
}

void StoreMgr::CreateStoreLayer(int) {
    NOT_BUILT();
}
