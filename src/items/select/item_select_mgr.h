// Gifts of which the player chooses one.
#pragma once

#include "common/kit/net_mgr.h"

class ItemSelectMgr : public NetMgr {
public:
    static ItemSelectMgr* Inst();
};
