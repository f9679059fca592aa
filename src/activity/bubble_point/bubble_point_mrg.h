// Bubble-point time: experience for staying in the town.
#pragma once

#include "common/kit/net_mgr.h"

class BubblePointMrg : public NetMgr {
public:
    static BubblePointMrg* Inst();

    void CreateBubblePointLayer();
    void CloseBubblePointLayer();
    void UpdateBubblePointTimer(int seconds);
    void CretaeBubblePointConfirm();
};
