#include "login/session/ui_net_data_mgr.h"

#include "hud/teleport/transfer_mgr.h"
#include "items/artifact/super_equip_mgr.h"
#include "shop/market/market_mgr.h"

UINetDataMgr* UINetDataMgr::Inst() {
    return base::singleton<UINetDataMgr>();
}

// The managers' own tables name the replies that are received here for them.
UINetDataMgr::UINetDataMgr() {
    handOnTo<MarketMgr>();
    handOnTo<SuperEquipMgr>();
    handOnTo<TransferMgr>();
}
