// The bag and its window.
#pragma once

#include "common/kit/net_mgr.h"

class BagMgr : public NetMgr {
public:
    static BagMgr* Inst();

    void UpdateMoney();
    void UpdateLevel();
    void Cleanup();
};
