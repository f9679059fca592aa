// The treasure window's points store.
#pragma once

#include "common/kit/net_mgr.h"

class TreasureStoreMgr : public NetMgr {
public:
    static TreasureStoreMgr* inst();

    void UpdateItems();
};
