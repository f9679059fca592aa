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
