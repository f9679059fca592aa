// The field bosses and their window.
#pragma once

#include "common/kit/net_mgr.h"

class FieldBossMgr : public NetMgr {
public:
    static FieldBossMgr* inst();

    void SendMsgBossDataResponse(bool quietly);
};
