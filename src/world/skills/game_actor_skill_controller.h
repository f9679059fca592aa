// Launches the main player's skills and plays the skills that the server reports.
#pragma once

#include <functional>
#include <string_view>

#include "common/kit/net_mgr.h"

class gameActorSkillController : public NetMgr {
public:
    static gameActorSkillController* Inst();

    int LaunchSkill(int skillId, int targetId, int packedCell, const std::function<bool(int)>& filter);
    void handle_MSG_SC_PLAYER_SKILL_CONFIRE(std::string_view text);
    int handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS(const netMessage& message);
    void playFighterSkillEffectNetEx(int effectId, int casterId, int direction);
    void playWizzardTaositSkillEffect(int effectId, int casterId, int targetId, int packedCell);
    void playWizzardTaositSkillEffectWithoutLauncher(int effectId, int packedCell);
    void playMonsterSkillEffect(int effectId, int casterId, int targetId, int packedCell);
};
