// The list of nearby players, which a swipe across the world opens and closes.
#pragma once

#include "engine/geometry.h"

class NearTargetMgr {
public:
    static NearTargetMgr* inst();

    void beginSwipe(engine::Vec2 start);
    void setTouchEndPos(engine::Vec2 end);
    bool wasSwiped() const;
};
