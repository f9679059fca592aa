// Bubble-point time: experience for staying in the town.
#pragma once

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class BubblePointConfirm;
class BubblePointLayer;

class BubblePointMrg : public NetMgr {
public:
    static BubblePointMrg* Inst();
    BubblePointMrg();

    // Takes every message that it is offered.
    int handleMessage(const netMessage& message) override;

    // The panel, while the main screen is in bubble mode.
    BubblePointLayer* CreateBubblePointLayer();
    void CloseBubblePointLayer();
    BubblePointLayer* GetBubblePointLayer() const;
    // Every second of the mode.
    void UpdateBubblePointTimer(int seconds);

    // Offered when the player changes role.
    BubblePointConfirm* CretaeBubblePointConfirm();
    void CloseBubblePointConfirm();

    void GetVipLevelAndExp();
    int expPerTenSeconds() const { return expPerTenSeconds_; }
    int ceiling() const { return ceiling_; }

private:
    int handle_MSG_SC_BUBBLE_BEGIN(const netMessage& message);
    int handle_MSG_SC_BUBBLE_AUTO(const netMessage& message);

    WindowSlot<BubblePointConfirm> confirm_;
    WindowSlot<BubblePointLayer> panel_;
    int expPerTenSeconds_ = 0;
    int ceiling_ = 0;
};

// Where the panel stands when it is not slid away.
engine::Vec2 bubblePanelHome();
