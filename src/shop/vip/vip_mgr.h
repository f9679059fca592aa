// VIP levels and recharge.
#pragma once

#include "common/kit/net_mgr.h"

class VipMgr : public NetMgr {
public:
    static VipMgr* Inst();

    void UpdateWealth();
    void Cleanup();
    int vipLevel() const;
    void CreateFirstRechargeLayer();
    void handle_MSG_SC_FETCH_INGOT_RESULT(const netMessage& message);
    void CreateVipLayer(int tab);
};
