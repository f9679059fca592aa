// The windows in which NPCs offer the activities.
#pragma once

#include "common/kit/net_mgr.h"

class ActivityNpcMgr : public NetMgr {
public:
    static ActivityNpcMgr* inst();

    int handleMessage(const netMessage& message) override;
    void closeActivityNpcLayer(int tag);
    void closeFmmjActivityNpcMsgLayer();
    void closeZgjdActivityNpcMsgLayer();
    void closeBsclActivityNpcMsgLayer();
};
