// The kingdom war and its window.
#pragma once

#include "common/kit/net_mgr.h"

class KindomWarMgr : public NetMgr {
public:
    static KindomWarMgr* Inst();
};
