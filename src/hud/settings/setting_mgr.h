// Owns the settings window.
#pragma once

#include "common/kit/window_slot.h"

class SettingLayer;

class SettingMgr {
public:
    static SettingMgr* inst() { return base::singleton<SettingMgr>(); }

    SettingLayer* createSettingLayer();
    void closeSettingLayer() { window_.close(); }
    // Makes way for a change of role.
    void gotoSelectRoleUI() { closeSettingLayer(); }

private:
    WindowSlot<SettingLayer> window_;
};
