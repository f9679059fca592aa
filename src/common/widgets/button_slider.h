// The count input: a minus button, a number field and a plus button, 300 points wide.
#pragma once

#include <functional>

#include "engine/ui/edit_box.h"

class ButtonSlider : public engine::Node {
public:
    bool init() override;

    // Called when the player has changed the value.
    void addEventListener(std::function<void(int value)> listener) { listener_ = std::move(listener); }
    int getValue() const { return value_; }
    // Neither clamps nor calls the listener.
    void setValue(int value);
    void setMinValue(int minimum) { minimum_ = minimum; }
    void setMaxValue(int maximum) { maximum_ = maximum; }
    void setMaxLength(int digits) { field_->setMaxLength(digits); }
    void setFontSize(int fontSize);
    void setFontColor(engine::Color color);

private:
    engine::Button* addStepButton(int step);
    void stepBy(int step);
    void change(int value);

    int value_ = 1;
    int minimum_ = 0;
    int maximum_ = 999;
    std::function<void(int)> listener_;
    engine::EditBox* field_ = nullptr;
    engine::Text* valueText_ = nullptr;
};

// The count to buy or to take apart, as the stores and the batch window show it: from 1, in small green
// digits. `onChange` hears every count that the player sets.
ButtonSlider* addCountInput(engine::Node& parent, engine::Vec2 position,
                            std::function<void(int count)> onChange);
