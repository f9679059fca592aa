// The main player's buffs.
#pragma once

#include "common/kit/net_mgr.h"

class BuffStateMgr : public NetMgr {
public:
    static BuffStateMgr* Inst();

    void Cleanup();
};
