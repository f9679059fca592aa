// The windows of an instanced run: its side panel, its leave confirmation and its result.
#pragma once

#include <string_view>

class RunTimerLayer {
public:
    void UpdateTimerInfo(int goal, int count, int required, int seconds);
    void UpdateTimerInfo(int goal, int count, int seconds);
    void UpdateTimes(int goal, int seconds);
    void UpdateInfo(int count);
    void playExitBtnAnim();
};

class RunPromptLayer {};

class RunResultLayer {
public:
    void UpdateItems(std::string_view rewards);
};
