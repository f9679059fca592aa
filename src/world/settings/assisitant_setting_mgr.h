// The settings of potions, pick-up and display, and their window.
#pragma once

class AssisitantSettingMgr {
public:
    static AssisitantSettingMgr* inst();
};
