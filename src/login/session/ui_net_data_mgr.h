// Sends and routes messages for the managers that hold no connection.
#pragma once

#include "common/kit/net_mgr.h"

class UINetDataMgr : public NetMgr {
public:
    static UINetDataMgr* Inst();
};
