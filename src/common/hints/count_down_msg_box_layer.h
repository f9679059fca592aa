// The box with one button that, unless it shows a script's text, presses itself after eight seconds.
#pragma once

#include "common/hints/hint_mgr.h"

class CountDownMsgBoxLayer : public engine::Layer {
public:
    explicit CountDownMsgBoxLayer(CountDownKind kind) : kind_(kind) {}
    bool init() override;

private:
    void showSeconds(int secondsLeft);
    void confirm();

    CountDownKind kind_;
    engine::Text* content_ = nullptr;
};
