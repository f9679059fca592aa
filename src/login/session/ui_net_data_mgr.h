// The message port of the managers that hold no connection: they send through it, and it routes their
// replies.
#pragma once

#include "common/kit/net_mgr.h"

class UINetDataMgr : public NetMgr {
public:
    static UINetDataMgr* Inst();
    UINetDataMgr();
};
