// The teleport window: a row of destinations for each area.
#pragma once

#include "engine/scene/node.h"

class TransferLayer : public engine::Layer {
public:
    bool init() override;
};
