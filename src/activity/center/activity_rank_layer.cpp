#include "activity/center/activity_rank_layer.h"

#include "base/not_built.h"

bool ActivityRankLayer::init() {
    NOT_BUILT();
    return false;
}

void ActivityRankLayer::updateActivityRankLayer() {
    NOT_BUILT();
}
