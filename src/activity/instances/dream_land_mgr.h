// The runs through the dream land.
#pragma once

#include "common/kit/net_mgr.h"

class DreamLandMgr : public NetMgr {
public:
    static DreamLandMgr* inst();

    int handleMessage(const netMessage& message) override;
    bool IsInDreamLand() const;
    bool CanUseGuaJi() const;
};
