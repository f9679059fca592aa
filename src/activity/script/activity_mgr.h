// The server's script channel and the state of the activities.
#pragma once

#include "common/kit/net_mgr.h"

class gameActorPlayer;

class ActivityMgr : public NetMgr {
public:
    static ActivityMgr* inst();

    void Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(gameActorPlayer& player);
    void updateYbHp(float fraction);
    void Cleanup();
};
