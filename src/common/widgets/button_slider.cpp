/*
 * Builds a row of two step buttons around a number field and keeps the count in value_. Taps, held
 * buttons and typed numbers all end in change(), which stores the count, redraws it and tells the
 * listener. Calls from code go through setValue() instead, which stays silent. The limits are
 * applied on the way into change(), not inside it.
 */
#include "common/widgets/button_slider.h"

#include <algorithm>

#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/widgets/overlaid_edit_box.h"

using namespace engine;

namespace {

constexpr float kWidth = 300;
constexpr float kGap = 15;
constexpr int kDigits = 5;
constexpr std::string_view kRepeatTimer = "repeat_step";
constexpr float kRepeatSeconds = 0.2f;
constexpr int kCountFontSize = 20;
constexpr Color kCountColor{1, 200, 50};

}  // namespace

bool ButtonSlider::init() {
    // Made first because its image size sets the height of the row and the width left for the
    // field.
    Button* minus = addStepButton(-1);
    const Size button = minus->size();
    setSize({kWidth, button.height});
    setAnchor(kCenter);
    minus->setPosition(button.center());
    addStepButton(1)->setPosition({kWidth - button.width / 2, button.height / 2});

    // Buttons 40 wide would leave 300 - 2 * (40 + 15) = 190 for the field.
    const Size fieldSize(kWidth - 2 * (button.width + kGap), 0.9f * button.height);
    auto* background = add<Image>(uiImage("layers_ui/store_layer/store_input_bg"));
    background->setNineSlice();
    background->setSize(fieldSize);
    background->setPosition(size().center());

    valueText_ = add<Text>("", 26);
    valueText_->setPosition(size().center());

    field_ = add<EditBox>(fieldSize);
    field_->setName("count_field");
    field_->setPosition(size().center());
    field_->setFontSize(26);
    field_->setMaxLength(kDigits);
    field_->setMode(EditBox::Mode::Numeric);
    overlayEditBox(*field_, *valueText_,
                   {[this] { return std::to_string(value_); },
                    [this](const std::string& typed) {
                        // The minimum is applied last and so wins when the maximum lies below it:
                        // with limits 1 and 0, a typed 5 gives 1. std::clamp is undefined for such
                        // limits.
                        change(std::max(minimum_, std::min(base::toInt(typed), maximum_)));
                    }});

    setValue(1);
    return true;
}

void ButtonSlider::setValue(int value) {
    value_ = value;
    valueText_->setText(std::to_string(value));
}

// Changes the displayed digits only; the edit box keeps the size set in init().
void ButtonSlider::setFontSize(int fontSize) {
    valueText_->setFontSize(static_cast<float>(fontSize));
}

void ButtonSlider::setFontColor(Color color) {
    valueText_->setColor(color);
}

Button* ButtonSlider::addStepButton(int step) {
    auto* button = add<Button>(uiImage("layers_ui/store_layer/store_btn_add_0"),
                               uiImage("layers_ui/store_layer/store_btn_add_1"),
                               uiImage("layers_ui/store_layer/store_btn_add_2"));
    button->setName(step > 0 ? "count_plus" : "count_minus");
    button->setTag(step);
    setCaption(*button, step > 0 ? "+" : "-");
    button->onTouch([this, step](Widget&, TouchEvent event) {
        // Leaves before the timer is touched, or the slightest movement of a held finger would
        // stop the repetition.
        if (event == TouchEvent::Moved) return;
        // Any other event stops the repetition. A new press starts it afresh, and a touch that
        // neither begins nor ends gets no further step.
        unschedule(kRepeatTimer);
        if (event == TouchEvent::Began) {
            schedule(kRepeatTimer, kRepeatSeconds, [this, step](float) { stepBy(step); });
        } else if (event == TouchEvent::Ended) {
            // The release itself counts one step, so a tap works even if the timer has not fired.
            stepBy(step);
        }
    });
    return button;
}

void ButtonSlider::stepBy(int step) {
    // Each limit blocks only its own direction: a value of 5 under a maximum lowered to 3 can
    // still step down.
    if (step > 0 ? value_ < maximum_ : value_ > minimum_) change(value_ + step);
}

void ButtonSlider::change(int value) {
    // Stored before the listener runs, so getValue() already gives the new count there.
    setValue(value);
    if (listener_) listener_(value_);
}

ButtonSlider* addCountInput(Node& parent, Vec2 position, std::function<void(int count)> onChange) {
    auto* slider = parent.add<ButtonSlider>();
    slider->setPosition(position);
    slider->setMinValue(1);
    slider->setFontSize(kCountFontSize);
    slider->setFontColor(kCountColor);
    slider->addEventListener(std::move(onChange));
    return slider;
}
