// The bubble that slides down from the top of the screen, stays a while and fades.
#pragma once

#include "engine/scene/node.h"

class BubbleMsgLayer : public engine::Layer {
public:
    bool init() override;
    // Starts over when a text is still showing.
    void show(std::string_view text);

private:
    engine::Widget* bubble_ = nullptr;
    engine::Text* text_ = nullptr;
};
