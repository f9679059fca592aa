// The bubble-point panel at the screen's left: time spent, experience gained and the rewards earned.
#pragma once

#include "engine/scene/node.h"

class BubblePointLayer : public engine::Layer {
public:
    struct BubblePoint {
        int hours = 0;
        int minutes = 0;
        int exp = 0;
        int ceiling = 0;
        int rewards = 0;
    };

    bool init() override;
    void UpdateBubblePointData(const BubblePoint& numbers);

private:
    void ButtonCallback(int tag);
    void TickCallback(int tag);
    void fitToScreen();
    // Where it stands at the left, or slid out of the way.
    float homeX(bool out) const;

    engine::Widget* panel_ = nullptr;
    bool slidOut_ = false;
};
