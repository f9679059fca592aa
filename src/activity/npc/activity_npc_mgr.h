// The entry windows of the activities' NPCs.
#pragma once

#include "common/kit/net_mgr.h"

class ActivityNpcMgr : public NetMgr {
public:
    static ActivityNpcMgr* inst();
};
