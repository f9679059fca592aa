#include "hud/main/main_item_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

mainItemMgr* mainItemMgr::Inst() {
    static const auto* const instance = new engine::Ref<mainItemMgr>(engine::make<mainItemMgr>());
    return instance->get();
}

void mainItemMgr::InitRoleInfo() {
    NOT_BUILT();
}

void mainItemMgr::UpdateRoleInfoLayer() {
    NOT_BUILT();
}

void mainItemMgr::SetPkState(std::string_view) {
    NOT_BUILT();
}

void mainItemMgr::UpdateExp(float, bool, uint32_t, uint32_t) {
    NOT_BUILT();
}

void mainItemMgr::CreateLevelUpEffect() {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapPos() {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapName(std::string_view) {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapState(int) {
    NOT_BUILT();
}

void mainItemMgr::MoveSafePos(int) {
    NOT_BUILT();
}

void mainItemMgr::UpdateRoleSelected() {
    NOT_BUILT();
}

void mainItemMgr::UpdateSkillShortcut() {
    NOT_BUILT();
}

int mainItemMgr::GetGameSkillButtonInput() const {
    NOT_BUILT();
    return -1;
}

uint32_t mainItemMgr::GetGamePadMove() {
    NOT_BUILT();
    return 0;
}

void mainItemMgr::ShowAutoActionHint(int) {
    NOT_BUILT();
}

void mainItemMgr::ShowRevivePrompt(std::string_view) {
    NOT_BUILT();
}
