// Bubble-point time as the main screen sees it: its clock, and which of "auto-fight", "start" and "end" the
// function menu offers.
#pragma once

#include <string_view>

#include "engine/time/timers.h"

class MainFuncMenu;
class MainMap;

class BubblePointMode : private engine::TimerOwner {
public:
    void attach(MainFuncMenu& menu, const MainMap& map);

    static void requestBegin(int neededLevel);
    void requestEnd();

    // What the server answers.
    void begin();
    void exit();
    // What the confirm box decides.
    void offerAgain();
    void keepRunning();

    bool isCounting() const;
    void setSeconds(int seconds) { seconds_ = seconds; }

    void onMapName(std::string_view name);
    void onAreaState(int areaState);
    void moveSafePos(int areaState);

private:
    enum class Offer { AutoFight, Begin, End };

    void offer(Offer shown);
    void setShown(Offer function, bool shown);
    bool isShown(Offer function) const;
    bool isOnBubbleMap() const;
    void enterBubbleMap();
    void enterOtherMap(std::string_view name);
    void startTimer();
    void UpdateTimer();
    void UnUpdateTimer();

    MainFuncMenu* menu_ = nullptr;
    const MainMap* map_ = nullptr;
    int seconds_ = 0;
    bool inSafeArea_ = false;
    bool exitSign_ = false;
    bool checkArmed_ = false;
};
