// The player's guild and every guild request.
#pragma once

#include "common/kit/net_mgr.h"

class GuildMgr : public NetMgr {
public:
    static GuildMgr* Inst();

    void UpdateMoney();
};
