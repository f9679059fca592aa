// The small bar above an actor: a board, and inside it a picture that is cut off at a share of its width.
#pragma once

#include "engine/scene/sprite.h"

class PlateBar : public engine::Sprite {
public:
    enum class Kind { Health, Power };

    explicit PlateBar(Kind kind);
    bool init() override;

    // Shows `current` of `maximum`; empty without a maximum.
    void setValue(int current, int maximum);
    float ratio() const { return ratio_; }
    // Of the full bar, without the board's rim.
    engine::Size fullSize() const;

private:
    Kind kind_;
    engine::Ref<const engine::SpriteFrame> full_;
    engine::Sprite* bar_ = nullptr;
    float ratio_ = 1;
};
