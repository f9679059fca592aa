// The activity center.
#pragma once

#include "engine/scene/node.h"

class ActivityLayer : public engine::Layer {
public:
    bool init() override;
    void initTabListView(int tab);
    void updateTaskInfoPanel(int activityId);
    void updateProgressInfoPanel();
    void updateProgressRewardState(int index, int result);
    void updataBubblePushPoint();
};
