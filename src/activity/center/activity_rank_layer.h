// The ranking of the brawl or the camp battle.
#pragma once

#include "engine/scene/node.h"

class ActivityRankLayer : public engine::Layer {
public:
    explicit ActivityRankLayer(int /*kind*/) {}

    bool init() override;
    void updateActivityRankLayer();
};
