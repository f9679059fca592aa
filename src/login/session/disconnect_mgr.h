// Tells the player that the connection is lost.
#pragma once

#include "common/kit/net_mgr.h"

class DisconnectMgr : public NetMgr {
public:
    static DisconnectMgr* inst();
};
