// The box that invites the player to an activity.
#pragma once

#include "engine/scene/node.h"

class ActivityMsgBox : public engine::Layer {
public:
    explicit ActivityMsgBox(int activityId) : activityId_(activityId) {}

    bool init() override;

private:
    void FuncButtonCallBack();

    int activityId_;
};
