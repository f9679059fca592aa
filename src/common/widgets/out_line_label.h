// The label with a black outline that titles and button captions are made of.
#pragma once

#include "engine/ui/text.h"

// Its colour is that of the letters only.
class OutLineLabel : public engine::Text {
public:
    explicit OutLineLabel(std::string_view text = {}, float fontSize = 28,
                          engine::Color color = engine::kWhite, float outlineWidth = 1)
        : Text(text, fontSize, color) {
        setOutline(outlineWidth);
    }

protected:
    engine::Ref<engine::Node> cloneSelf() const override { return std::make_shared<OutLineLabel>(*this); }
};
