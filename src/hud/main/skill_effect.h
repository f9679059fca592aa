// A red circle and line, for trying out drawing.
#pragma once

#include "engine/scene/shapes.h"

class SkillEffect : public engine::Lines {
public:
    SkillEffect();
};
