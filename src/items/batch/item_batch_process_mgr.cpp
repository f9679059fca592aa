#include "items/batch/item_batch_process_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

ItemBatchProcessMgr* ItemBatchProcessMgr::Inst() {
    return base::singleton<ItemBatchProcessMgr>();
}

void ItemBatchProcessMgr::CreateLayer(int, Mode, Scope) {
    NOT_BUILT();
    showUnavailable();
}
