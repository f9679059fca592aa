// Teleport and its window.
#pragma once

#include "common/kit/net_mgr.h"

class TransferMgr : public NetMgr {
public:
    static TransferMgr* inst();
};
