#include "world/skills/game_actor_skill_controller.h"

#include "base/lifetime.h"
#include "base/not_built.h"

gameActorSkillController* gameActorSkillController::Inst() {
    return base::singleton<gameActorSkillController>();
}

int gameActorSkillController::LaunchSkill(int, int, int, const std::function<bool(int)>&) {
    NOT_BUILT();
    return -1;
}

void gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_CONFIRE(std::string_view) {
    NOT_BUILT();
}

int gameActorSkillController::handle_MSG_SC_PLAYER_SKILL_MAGIC_SUCCESS(const netMessage&) {
    NOT_BUILT();
    return 1;
}

void gameActorSkillController::playFighterSkillEffectNetEx(int, int, int) {
    NOT_BUILT();
}

void gameActorSkillController::playWizzardTaositSkillEffect(int, int, int, int) {
    NOT_BUILT();
}

void gameActorSkillController::playWizzardTaositSkillEffectWithoutLauncher(int, int) {
    NOT_BUILT();
}

void gameActorSkillController::playMonsterSkillEffect(int, int, int, int) {
    NOT_BUILT();
}
