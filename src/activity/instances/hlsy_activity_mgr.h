// The staged boss challenge.
#pragma once

#include "common/kit/net_mgr.h"

class HlsyActivityMgr : public NetMgr {
public:
    static HlsyActivityMgr* inst();

    int handleMessage(const netMessage& message) override;
    void CloseHlsyLeftLayer();
};
