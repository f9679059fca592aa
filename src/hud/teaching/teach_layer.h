// One teaching step: dims the screen but for one control, explains it, and lets only touches on it through.
#pragma once

#include "engine/scene/node.h"
#include "hud/teaching/teach_step.h"

class TeachLayer : public engine::Layer {
public:
    struct Options {
        bool followsVisibleArea = false;
        // The control is a skill button, which must be held and must not cast meanwhile.
        bool mustBeHeld = false;
    };

    TeachLayer(TeachStep step, Options options) : step_(std::move(step)), options_(options) {}

    bool init() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void addSpotlight();
    void addTalkPanel();
    void addArrow();
    void addSkipButton();
    void followVisibleArea();
    void startHold();
    bool isInside(engine::Vec2 screen) const { return step_.rect.contains(toLocal(screen)); }

    TeachStep step_;
    Options options_;
    engine::Button* skip_ = nullptr;
    float heldSeconds_ = 0;
};
