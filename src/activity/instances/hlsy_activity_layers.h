// The staged challenge's panel of the stage and its count-down, and the result after a stage.
#pragma once

#include "engine/scene/node.h"

class HlsyActivityLeftLayer : public engine::Layer {
public:
    bool init() override;
    // Shows the stage and starts its count-down again.
    void updataLayer();

private:
    void doSomething();
    void updataRemainTime(int secondsLeft);

    engine::Text* stage_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Text* timer_ = nullptr;
};

class HlsyActivityResultLayer : public engine::Layer {
public:
    explicit HlsyActivityResultLayer(int kind) : kind_(kind) {}
    bool init() override;
    void updataLayer();
    int kind() const { return kind_; }

private:
    void onClickedExitCallback();
    void onClickedNextCallback();
    void updataTime(int secondsLeft);

    int kind_;
    engine::ListView* list_ = nullptr;
    engine::Widget* texts_ = nullptr;
};
