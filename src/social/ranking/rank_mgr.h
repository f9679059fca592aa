// The ranking boards.
#pragma once

#include "common/kit/net_mgr.h"

class RankMgr : public NetMgr {
public:
    static RankMgr* Inst();

    void CreateRankLayer();
};
