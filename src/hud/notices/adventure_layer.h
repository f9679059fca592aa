// A banner that brightens, fades and has itself closed.
#pragma once

#include "engine/scene/node.h"

class AdventureLayer : public engine::Layer {
public:
    bool init() override;
    void setText(std::string_view text);

private:
    void fadeOneStep();

    engine::Widget* panel_ = nullptr;
    engine::Text* text_ = nullptr;
    bool fadingOut_ = false;
};
