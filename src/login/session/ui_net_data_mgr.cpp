#include "login/session/ui_net_data_mgr.h"

#include "hud/teleport/transfer_mgr.h"
#include "items/artifact/super_equip_mgr.h"
#include "shop/market/market_mgr.h"

namespace {

constexpr int kMarketList = 5074;
constexpr int kMarketResult = 5075;
constexpr int kArtifactReply = 5180;
constexpr int kTeleportReply = 5206;

int toMarket(const netMessage& message) {
    return MarketMgr::Inst()->handleMessage(message);
}

int toArtifact(const netMessage& message) {
    return SuperEquipMgr::inst()->handleMessage(message);
}

int toTeleport(const netMessage& message) {
    return TransferMgr::inst()->handleMessage(message);
}

}  // namespace

UINetDataMgr* UINetDataMgr::Inst() {
    return base::singleton<UINetDataMgr>();
}

UINetDataMgr::UINetDataMgr()
    : NetMgr({{kMarketList, toMarket},
              {kMarketResult, toMarket},
              {kArtifactReply, toArtifact},
              {kTeleportReply, toTeleport}}) {}
