// Throws the numbers of damage and healing above the actors.
#pragma once

#include "common/kit/net_mgr.h"

class throwDamageNumber : public NetMgr {
public:
    static throwDamageNumber* Inst();

    void Cleanup();
};
