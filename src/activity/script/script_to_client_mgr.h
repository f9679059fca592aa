// The prompts to enter an instance that the server's scripts raise.
#pragma once

#include "common/kit/net_mgr.h"

class ScriptToClientMgr : public NetMgr {
public:
    static ScriptToClientMgr* inst();

    bool mayPop() const;
    void clearMayPop();
};
