// The chat channels and their lines.
#pragma once

#include "common/kit/net_mgr.h"

class ChatMgr : public NetMgr {
public:
    static ChatMgr* Inst();
};
