// The character window and the power grade.
#pragma once

#include "common/kit/net_mgr.h"

class RoleLayerMgr : public NetMgr {
public:
    static RoleLayerMgr* Inst();

    int GetPowerUnlockLevel() const;
    void UpdatePropertyLayer();
    void UpdatePowerValue(int power);
    void Send_MSG_CS_POWER_DATA_REQUEST();
};
