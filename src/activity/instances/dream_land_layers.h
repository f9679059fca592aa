// The dream land's panel of kills at the left edge, and its result.
#pragma once

#include "engine/scene/node.h"

class DreamLandLeftLayer : public engine::Layer {
public:
    bool init() override;
    void updataLayer();

private:
    engine::Text* kills_ = nullptr;
    engine::Text* total_ = nullptr;
    engine::Text* info_ = nullptr;
};

class DreamLandResultLayer : public engine::Layer {
public:
    bool init() override;
    void updataLayer();

private:
    engine::Widget* texts_ = nullptr;
};
