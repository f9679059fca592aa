// The main screen, and the only way in which features change what it shows.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/node.h"

class mainItemMgr : public engine::Layer {
public:
    static mainItemMgr* Inst();

    void InitRoleInfo();
    void UpdateRoleInfoLayer();
    void SetPkState(std::string_view text);
    void UpdateExp(float ratio, bool levelChanged, uint32_t exp, uint32_t maxExp);
    void CreateLevelUpEffect();
    void UpdateMapPos();
    void UpdateMapName(std::string_view name);
    void UpdateMapState(int areaState);
    void MoveSafePos(int areaState);
    void UpdateRoleSelected();
    void UpdateSkillShortcut();
    int GetGameSkillButtonInput() const;
    static uint32_t GetGamePadMove();
    void ShowAutoActionHint(int state);
    void ShowRevivePrompt(std::string_view text);
};
