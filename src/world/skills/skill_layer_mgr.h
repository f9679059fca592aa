// The main player's skills, their cool-downs and their windows.
#pragma once

class netMessage;

class SkillLayerMgr {
public:
    static SkillLayerMgr* Inst();

    bool IsSkillLearned(int skillId) const;
    void CalcSKillCD(float dt);
    void setPlainAttackCooldown(int milliseconds);
    int handle_MSG_SC_PLAYER_ADD_SKILL(const netMessage& message);
    int handle_MSG_SC_PLAYER_SKILL_DATA(const netMessage& message);
    int handle_MSG_SC_PLAYER_UP_SKILL(const netMessage& message);
    int handle_MSG_SC_PLAYER_ACTIVATE_NOBLE_SKILL(const netMessage& message);
    int handle_MSG_CS_PLAYER_BAETSKILL(const netMessage& message);
    int handle_MSG_CS_PLAYER_SKILL_JIFEN(const netMessage& message);
    int handle_MSG_SC_PLAER_ALLBEATSKILL(const netMessage& message);
};
