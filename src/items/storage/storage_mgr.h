// Owns the warehouse's records and its window.
#pragma once

#include "common/kit/net_mgr.h"

class StorageMgr : public NetMgr {
public:
    static StorageMgr* Inst();

    int handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage& message);
};
