// One line of the teaching table: a control to press, and how it is pointed out.
#pragma once

#include <string>

#include "engine/geometry.h"

struct TeachStep {
    enum Display { kTalk = 1, kArrow = 2, kTalkAndArrow = 3 };
    // The side of the control on which the arrow bobs.
    enum ArrowSide { kAbove = 1, kRight = 2, kBelow = 3, kLeft = 4 };

    int type = 0;
    engine::Rect rect;
    int display = 0;
    std::string talk;
    int arrowSide = 0;
    engine::Vec2 arrowPosition;  // of its tip
    engine::Vec2 talkPosition;   // of the panel's bottom-left corner
    std::string title;
    int activationKey = 0;  // the mission whose acceptance queues the type
};
