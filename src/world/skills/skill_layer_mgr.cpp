#include "world/skills/skill_layer_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

SkillLayerMgr* SkillLayerMgr::Inst() {
    return base::singleton<SkillLayerMgr>();
}

bool SkillLayerMgr::IsSkillLearned(int) const {
    NOT_BUILT();
    return false;
}

void SkillLayerMgr::CalcSKillCD(float) {
    NOT_BUILT();
}

void SkillLayerMgr::setPlainAttackCooldown(int) {
    NOT_BUILT();
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_ADD_SKILL(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_SKILL_DATA(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_UP_SKILL(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_ACTIVATE_NOBLE_SKILL(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_CS_PLAYER_BAETSKILL(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_CS_PLAYER_SKILL_JIFEN(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int SkillLayerMgr::handle_MSG_SC_PLAER_ALLBEATSKILL(const netMessage&) {
    NOT_BUILT();
    return 1;
}

SkillLayerMgr::SkillLayerMgr() = default;
void SkillLayerMgr::onReadXmlFinish(const std::vector<int>&) {
    NOT_BUILT();
}
std::vector<int> SkillLayerMgr::valuesToSave() const {
    return {};
}

void SkillLayerMgr::ClearSkillData() {
    NOT_BUILT();
}
