// The pop-up that shows one block of the rule table.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class RuleHintLayer : public engine::Layer {
public:
    bool init() override;
    void SetRule(std::string_view text);

private:
    engine::ListView* list_ = nullptr;
};
