// The small window that lists ways to gain levels, and the gift box that helps with it.
#pragma once

#include "engine/scene/node.h"

class LevelLeaderLayer : public engine::Layer {
public:
    bool init() override;
};
