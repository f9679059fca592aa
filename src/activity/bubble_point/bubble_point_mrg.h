// The bubble-point experience activity.
#pragma once

#include "common/kit/net_mgr.h"

class BubblePointMrg : public NetMgr {
public:
    static BubblePointMrg* Inst();
};
