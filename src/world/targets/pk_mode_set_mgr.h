// The main player's PK mode, which only the server changes, and the chooser that asks for another.
#pragma once

#include "common/kit/window_slot.h"

class PkModeSetLayer;

class PkModeSetMgr {
public:
    static PkModeSetMgr* inst();

    int currentMode() const { return currentMode_; }
    void setCurrentMode(int mode) { currentMode_ = mode; }
    void popChangeModeMsg() const;
    // Says the chat command for that mode on the map channel.
    void requestMode(int mode) const;

    bool isOpen() const { return static_cast<bool>(window_); }
    PkModeSetLayer* createPkModeSetLayer();
    void closePkModeSetLayer();

private:
    int currentMode_ = 1;
    WindowSlot<PkModeSetLayer> window_;
};
