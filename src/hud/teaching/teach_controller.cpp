#include "hud/teaching/teach_controller.h"

#include "base/lifetime.h"
#include "base/not_built.h"

TeachController* TeachController::Inst() {
    return base::singleton<TeachController>();
}

bool TeachController::checkIsCompleteAllTeach() const {
    NOT_BUILT();
    return true;
}

void TeachController::teachTick(float) {
    NOT_BUILT();
}

bool TeachController::isTeaching() const {
    NOT_BUILT();
    return false;
}

void TeachController::breakTeach() {
    NOT_BUILT();
}

void TeachController::activateOneTeach(int, int) {
    NOT_BUILT();
}
