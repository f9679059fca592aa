#include "activity/instances/run_panel.h"

#include "base/not_built.h"

void RunTimerLayer::UpdateTimerInfo(int, int, int, int) {
    NOT_BUILT();
}

void RunTimerLayer::UpdateTimerInfo(int, int, int) {
    NOT_BUILT();
}

void RunTimerLayer::UpdateTimes(int, int) {
    NOT_BUILT();
}

void RunTimerLayer::UpdateInfo(int) {
    NOT_BUILT();
}

void RunTimerLayer::playExitBtnAnim() {
    NOT_BUILT();
}
