// The welfare hub and its rewards.
#pragma once

#include "common/kit/net_mgr.h"

class GiftBoxMgr : public NetMgr {
public:
    static GiftBoxMgr* Inst();

    void CreateGiftActivateLayer();

    void CheckLevelUpState();
    void Cleanup();
};
