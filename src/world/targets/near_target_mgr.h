// The list of nearby players, which a long straight swipe across the world opens and closes.
#pragma once

#include "common/kit/window_slot.h"

class NearTargetLayer;

class NearTargetMgr {
public:
    static NearTargetMgr* inst();

    // The world layer reports where each of its touches begins and ends.
    void beginSwipe(engine::Vec2 start);
    void setTouchEndPos(engine::Vec2 end);
    // Whether the last touch opened or closed the list, and so is no tap on the map.
    bool wasSwiped() const { return swiped_; }

    void createNearTargeLayer();
    void updataLayer();
    void closeNearTargetLayer();
    // Makes the player the target, if it is still in view.
    void onSelectTarget(int playerId);

private:
    void judgeHandSingal(engine::Vec2 swipe);

    WindowSlot<NearTargetLayer> window_;
    engine::Vec2 swipeStart_;
    bool swiped_ = false;
};
