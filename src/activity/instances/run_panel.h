// The side panel of an instanced run: its goal, count and count-down, the party, and the way out.
#pragma once

#include "activity/kit/side_panel_layer.h"

class actorSequenceFrameAnim;

namespace instances {
class RunMgr;
}

class RunTimerLayer : public ActivitySidePanel {
public:
    // What the panels of the four runs change.
    struct Member {
        int module;
        Layout layout;
        int goalBase;  // the goal's text is this string moved by the goal
        enum CountText { kCountOfRequired, kCount, kNoCount } countText;
    };

    explicit RunTimerLayer(instances::RunMgr& run);

    // Goal, count and required count, with the seconds left.
    void UpdateTimerInfo(int goal, int count, int required, int seconds);
    // Goal and count, with the seconds left.
    void UpdateTimerInfo(int goal, int count, int seconds);
    // Goal and seconds left, without a count.
    void UpdateTimes(int goal, int seconds);
    void UpdateInfo(int count);
    // The exit button pulses from now on, to say that the run may be left.
    void playExitBtnAnim();
    // A second off the clock: shows the `seconds` that were left before it, and hints at the end from thirty
    // seconds on.
    void UpdateTimer(int seconds);

    // The exit button's pulse, when it plays.
    const actorSequenceFrameAnim* exitAnim() const { return exitAnim_; }

private:
    void onLeave() override;
    void showGoal(int goal, int seconds);

    instances::RunMgr& run_;
    const Member& member_;
    int required_ = 0;
    actorSequenceFrameAnim* exitAnim_ = nullptr;
};

// The panels of the demon realm, the town run and the two team instances.
using DemonTimerLayer = RunTimerLayer;
using TownLayer = RunTimerLayer;
using ZgjdTimerLayer = RunTimerLayer;
using BsclTimerLayer = RunTimerLayer;
