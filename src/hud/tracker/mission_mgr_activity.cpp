// The part of MissionMgr that owns the activity tracker.
#include "hud/main/main_item_mgr.h"
#include "hud/missions/main_mission_layer.h"
#include "hud/missions/mission_mgr.h"
#include "hud/tracker/main_activity_layer.h"

namespace {
constexpr int kTrackerZ = 10;
}

// The mission dialog is hidden only after the tracker has opened, so a failed opening leaves the
// dialog as it was.
void MissionMgr::createMainActivityLayer() {
    if (!activityTracker_.openIn(*mainItemMgr::Inst(), kTrackerZ)) return;
    activityTracker_->setPosition(trackerHome());
    HidenMissionDlg();
}

// The tracker opens on demand with its first update. The slot is tested again because opening can
// fail, and the update is then dropped.
void MissionMgr::updateMainActivityLayer(int kind, int update) {
    if (!activityTracker_) createMainActivityLayer();
    if (activityTracker_) activityTracker_->updateMainActivityLayer(kind, update);
}

void MissionMgr::closeMainActivityLayer() {
    activityTracker_.close();
    updateMainActivityLayerPosition();
}

void MissionMgr::updateMainActivityLayerPosition() {
    if (activityTracker_) activityTracker_->setPosition(trackerHome());
    if (!tracker_) return;
    tracker_->stopAllActions();  // a slide would end where the screen's edge was
    tracker_->setPosition(trackerPosition());
}
