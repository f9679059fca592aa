// The ranking of the brawl or the camp battle.
#pragma once

#include <array>

#include "engine/scene/node.h"

class ActivityRankLayer : public engine::Layer {
public:
    explicit ActivityRankLayer(int kind) : kind_(kind) {}

    bool init() override;
    // Redraws from the manager's ranking of its kind.
    void updateActivityRankLayer();

private:
    int kind_;
    std::array<engine::Node*, 4> headers_{};
    engine::ListView* list_ = nullptr;
};
