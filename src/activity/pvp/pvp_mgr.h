// The team arena.
#pragma once

#include "common/kit/net_mgr.h"

class PvpMgr : public NetMgr {
public:
    static PvpMgr* Inst();
    void CreateIsMeetLayer();
};
