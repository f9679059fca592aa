// Asked when the player changes role: leave now, or first stay in the bubble for its experience.
#pragma once

#include "engine/scene/node.h"

class BubblePointConfirm : public engine::Layer {
public:
    bool init() override;

private:
    void ButtonCallback(int tag);
};
