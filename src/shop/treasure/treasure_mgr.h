// The treasure window and its prize bag.
#pragma once

#include "common/kit/net_mgr.h"

class TreasureMgr : public NetMgr {
public:
    static TreasureMgr* inst();

    void CreateTreasureLayer(int tab);
};
