// The PK-mode chooser: six buttons on a panel that swings in and out.
#pragma once

#include <functional>

#include "engine/scene/node.h"

class PkModeSetLayer : public engine::Layer {
public:
    bool init() override;

private:
    void onBtnCallback(int mode, engine::Widget& mark);
    void runCreateAction();
    void runCloseAction();
    // Nothing while the panel is turning.
    void turnTo(float degrees, std::function<void()> onArrival);

    engine::Widget* panel_ = nullptr;
    engine::Widget* shownMark_ = nullptr;
};
