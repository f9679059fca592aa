// The start screen, whose one button begins the first mission.
#pragma once

#include "engine/scene/node.h"

class StartPlayLayer : public engine::Layer {
public:
    bool init() override;
};
