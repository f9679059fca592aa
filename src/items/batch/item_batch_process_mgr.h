// Using and decomposing items in batches.
#pragma once

#include "common/kit/net_mgr.h"

class ItemBatchProcessMgr : public NetMgr {
public:
    static ItemBatchProcessMgr* Inst();
};
