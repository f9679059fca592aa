// Greets a freshly created role, once, with the start screen.
#pragma once

#include <string>

#include "common/kit/window_slot.h"

class StartPlayLayer;

class StartPlayMgr {
public:
    static StartPlayMgr* inst();

    // Remembers, across runs, the role that is still to be greeted.
    void setStartPlayRoleName(const std::string& name);
    void setOnClickBtn() { setStartPlayRoleName({}); }
    bool isNeedOpenStartPlayLayer() const;
    void CreateStartPlayLayer();
    void CloseStartPlayLayer() { layer_.close(); }

private:
    WindowSlot<StartPlayLayer> layer_;
};
