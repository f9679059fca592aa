// The world layer: it takes the touches that no window wants, and drives the world once a frame.
#pragma once

#include "engine/scene/node.h"

class GameWorldController : public engine::Layer {
public:
    // Null when the scene file cannot be used.
    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addDebugLabel();
    void updateDebugGrid(engine::Vec2 screenPoint);

    engine::Text* debugLabel_ = nullptr;
};
