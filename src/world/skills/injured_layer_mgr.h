// Blinks a red frame over a full-screen window while the main player is being hit behind it.
#pragma once

#include "engine/fwd.h"
#include "engine/time/timers.h"

class InjuredLayerMgr : public engine::TimerOwner {
public:
    static InjuredLayerMgr* inst();

    void openInjuredLayer(engine::Node& window);
    void closeInjuredLayer();
    // Nothing while no window is open. The blinking ends about four seconds after the last call.
    void runHurtAction();
    void stopHurtAction();

private:
    void onSecond();

    base::Weak<engine::Image> flash_;
    int secondsSinceHit_ = 0;
};
