#include "hud/missions/mission_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

MissionMgr* MissionMgr::Inst() {
    return base::singleton<MissionMgr>();
}

void MissionMgr::SetAutoMission(bool, int, int, std::string_view) {
    NOT_BUILT();
}

void MissionMgr::HandleMapChanged(std::string_view) {
    NOT_BUILT();
}

void MissionMgr::solveNpcCmd(std::string_view) {
    NOT_BUILT();
}

MissionMgr::MissionMgr() = default;

void MissionMgr::MissionPause() {
    NOT_BUILT();
}

void MissionMgr::MissionContinue() {
    NOT_BUILT();
}

void MissionMgr::solveNpcQMission(int, int) {
    NOT_BUILT();
}

void MissionMgr::FastFly() {
    NOT_BUILT();
}

void MissionMgr::SetVisibleMainMissionLayer(bool) {
    NOT_BUILT();
}

void MissionMgr::MoveMissionDlg() {
    NOT_BUILT();
}

void MissionMgr::HidenMissionDlg() {
    NOT_BUILT();
}

void MissionMgr::SetMainMissionlayerType(int) {
    NOT_BUILT();
}

void MissionMgr::UpdateTeamDlg() {
    NOT_BUILT();
}

void MissionMgr::AddBattleUI() {
    NOT_BUILT();
}

void MissionMgr::DeleteBattleUI() {
    NOT_BUILT();
}

void MissionMgr::UpdateBattleItem(std::string_view, std::string_view) {
    NOT_BUILT();
}

void MissionMgr::SetBattleRedState(bool) {
    NOT_BUILT();
}

void MissionMgr::CreateMissionLayer() {
    NOT_BUILT();
}

void MissionMgr::SetTalkDlgVisible(bool) {
    NOT_BUILT();
}

engine::Vec2 MissionMgr::trackerHome() {
    NOT_BUILT();
    return {};
}

engine::Vec2 MissionMgr::trackerPosition() const {
    NOT_BUILT();
    return {};
}
