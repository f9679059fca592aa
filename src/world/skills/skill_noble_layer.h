// The noble-skill window: a page for each stage, with the items that make it up.
#pragma once

#include "common/kit/popup.h"

class SkillNobleLayer : public Popup {
public:
    bool init() override;
};
