// The kingdom war: shows who holds the kingdom when the server tells.
#pragma once

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class KindomWarLayer;

class KindomWarMgr : public NetMgr {
public:
    static KindomWarMgr* Inst();
    KindomWarMgr();

    // Takes every message that it is offered, once it has a connection.
    int handleMessage(const netMessage& message) override;

    KindomWarLayer* CreateKindomWarLayer();
    void CloseKindomWarLayer();

private:
    int handle_MSG_SC_WINGARE_QUESTION(const netMessage& message);

    WindowSlot<KindomWarLayer> window_;
};
