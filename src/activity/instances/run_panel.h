// The side panel of an instanced run: its goal, count and count-down.
#pragma once

class RunTimerLayer {
public:
    void UpdateTimerInfo(int goal, int count, int required, int seconds);
    void UpdateTimerInfo(int goal, int count, int seconds);
    void UpdateTimes(int goal, int seconds);
    void UpdateInfo(int count);
    void playExitBtnAnim();
};
