// One finger on the screen, from going down to coming up. The mouse's left button is finger 0.
#pragma once

#include "engine/geometry.h"

namespace engine {

// Places are in screen points.
struct Touch {
    Vec2 delta() const { return position - previous; }

    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

}  // namespace engine
