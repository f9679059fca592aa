#include "shop/treasure/treasure_store_mgr.h"

#include "base/not_built.h"

TreasureStoreMgr* TreasureStoreMgr::inst() {
    return base::singleton<TreasureStoreMgr>();
}

void TreasureStoreMgr::UpdateItems() {
    NOT_BUILT();
}
