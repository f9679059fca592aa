// The activities that the server pushes to the main screen.
#pragma once

#include "common/kit/net_mgr.h"

class MainBubblePushMgr : public NetMgr {
public:
    static MainBubblePushMgr* inst();
};
