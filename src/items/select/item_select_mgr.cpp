#include "items/select/item_select_mgr.h"

#include "base/not_built.h"

ItemSelectMgr* ItemSelectMgr::Inst() {
    return base::singleton<ItemSelectMgr>();
}

void ItemSelectMgr::Handle_MSG_SC_ITEM_SELECT_REQUEST(const netMessage&) {
    NOT_BUILT();
}
