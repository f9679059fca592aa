#include "world/auto/robot_operate.h"

#include "base/lifetime.h"
#include "base/not_built.h"

robotOperate* robotOperate::Inst() {
    return base::singleton<robotOperate>();
}

robotOperate::robotOperate() = default;

void robotOperate::EnableRobotRun(bool) {
    NOT_BUILT();
}

void robotOperate::Tick(float) {
    NOT_BUILT();
}

void robotOperate::Cleanup() {
    NOT_BUILT();
}
