// In the world, turns a lost connection or a login from elsewhere into a prompt that leaves the game.
#pragma once

#include "common/kit/net_mgr.h"

class DisconnectMgr : public NetMgr {
public:
    static DisconnectMgr* inst();
    DisconnectMgr();

    int handle_MSG_SC_NETWORK_FORBID_LOGIN();

private:
    int handle_MSG_SC_NETWORK_DISCONNECTED(const netMessage& message);
    int handle_MSG_SC_NETWORK_OTHERPLACE_LOGIN(const netMessage& message);

    bool promptShown_ = false;
};
