// The player's team and its requests.
#pragma once

#include "common/kit/net_mgr.h"

class TeamMgr : public NetMgr {
public:
    static TeamMgr* Inst();
};
