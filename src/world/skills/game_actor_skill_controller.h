// Launches the main player's skills, and turns the server's reports of anybody's skills into effects.
#pragma once

#include <functional>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "world/map/path_find.h"

class gameActor;
class gameActorPlayer;
struct SkillFlight;
namespace skill {
struct LaunchRule;
}

// A packed cell of 0 stands for none.
class gameActorSkillController : public NetMgr {
public:
    using skillDesc = skill::LaunchRule;

    static gameActorSkillController* Inst();
    gameActorSkillController();

    // Returns a skill::LaunchResult. The request goes out when the filter accepts a result of ready, no
    // target or out of range; without a filter, for each of the three.
    int LaunchSkill(int skillId, int targetId, int packedCell, const std::function<bool(int)>& filter);
    void SwitchSkill(int skillId, int value) const;
    // "+PWR" makes a warrior's next plain attack a power strike.
    void handle_MSG_SC_PLAYER_SKILL_CONFIRE(std::string_view text);

    int handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS(const netMessage& message);
    void playFighterSkillEffectNetEx(int effectId, int casterId, int direction);
    void playWizzardTaositSkillEffect(int effectId, int casterId, int targetId, int packedCell);
    void playWizzardTaositSkillEffectWithoutLauncher(int effectId, int packedCell);
    void playMonsterSkillEffect(int effectId, int casterId, int targetId, int packedCell);
    // Aims at a target player's own cell, else at the caster's. No effect is aimed this way at present.
    static SkillFlight netPresent_ImmediatelyOptionTarget(const gameActor& caster, const gameActor* target);

private:
    struct Launch {
        int skillId;
        int targetId;
        int direction;
        pathFind::PathPoint cell;
    };

    void netRequire_ImmediatelyLaunch(gameActorPlayer& player, Launch launch);
    void netRequire_WaitServerConfirm(gameActorPlayer& player, const Launch& launch) const;
    void netRequire_27_WaitServerConfirm(gameActorPlayer& player, const Launch& launch) const;

    int handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message);
    int handle_MSG_SC_PLAYER_SKILL_FAIL(const netMessage& message);
    int handle_MSG_SC_PLAYER_SKILL_27_BACKSTEP(const netMessage& message);
    int playFighterSkill27(const netMessage& message);
    int playFighterSkillEffectNet(const netMessage& message);

    bool powerStrikeArmed_ = false;
};
