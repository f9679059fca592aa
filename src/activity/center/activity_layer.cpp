#include "activity/center/activity_layer.h"

#include "base/not_built.h"
#include "common/hints/unavailable.h"

bool ActivityLayer::init() {
    NOT_BUILT();
    showUnavailable();
    return false;
}

void ActivityLayer::initTabListView(int) {
    NOT_BUILT();
}

void ActivityLayer::updateTaskInfoPanel(int) {
    NOT_BUILT();
}

void ActivityLayer::updateProgressInfoPanel() {
    NOT_BUILT();
}

void ActivityLayer::updateProgressRewardState(int, int) {
    NOT_BUILT();
}

void ActivityLayer::updataBubblePushPoint() {
    NOT_BUILT();
}
