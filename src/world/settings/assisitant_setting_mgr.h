// The player's settings window in the world, and the stored choices of automatic pick-up.
#pragma once

#include "common/kit/window_slot.h"

class AssistantSettingLayer;

class AssisitantSettingMgr {
public:
    enum Tab { kAssistantTab = 0, kGameTab = 1 };

    // Hands the stored choices to autoItemPick.
    static AssisitantSettingMgr* inst();
    AssisitantSettingMgr();

    AssistantSettingLayer* createAssistantSetingLayer(int tab);
    void closeAssistSetingLayer();
    // Redraws the potion counts of the open window.
    void UpdateHpMpRecoverItem();
    // The window has no choice of skills, so a new one changes nothing.
    void handle_MSG_SC_PLAYER_ADD_SKILL(int /*skillId*/) {}

    // Each acts at once and is stored.
    void setAutoPick(bool on);
    void setPickFilter(int filter, bool on);
    void setPickQuality(int quality);

    // Each asks first.
    void changeAccount() const;
    void changeRole() const;
    // Leaves the world for the role list, without asking.
    void leaveForRoleList() const;

private:
    WindowSlot<AssistantSettingLayer> window_;
};
