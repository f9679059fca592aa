// The part of MissionMgr that owns the activity tracker.
#include "base/not_built.h"
#include "hud/missions/mission_mgr.h"

void MissionMgr::createMainActivityLayer() {
    NOT_BUILT();
}

void MissionMgr::updateMainActivityLayer(int, int) {
    NOT_BUILT();
}

void MissionMgr::closeMainActivityLayer() {
    NOT_BUILT();
}

void MissionMgr::updateMainActivityLayerPosition() {
    NOT_BUILT();
}
