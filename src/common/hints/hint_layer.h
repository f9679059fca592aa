// The modal box with a confirm and a return button, around a text or two number inputs.
#pragma once

#include <array>

#include "common/hints/hint_mgr.h"
#include "common/kit/popup.h"
#include "engine/ui/text.h"

class ButtonSlider;

class HintLayer : public Popup {
public:
    bool init() override;

    void ShowHintLayer(HintKind kind, std::string_view text, std::optional<std::string_view> confirmCaption,
                       int firstMaximum);
    void setContentAlign(engine::Align align) { content_->setAlign(align); }
    // Hides the return button and centres the confirm button.
    void keepConfirmOnly();
    // Shows a line in place of the content, lets it fade, and closes the box.
    void ShowError(std::string_view text);

private:
    struct NumberInput {
        ButtonSlider* slider = nullptr;
        engine::Text* label = nullptr;
    };

    NumberInput addNumberInput(int labelId, float heightShare);
    void showNumberInputs(bool shown);
    void answer(HintEventType event);

    HintKind kind_ = HintKind::Box;
    engine::Widget* root_ = nullptr;
    engine::Widget* confirm_ = nullptr;
    engine::Widget* return_ = nullptr;
    engine::Text* content_ = nullptr;
    std::array<NumberInput, 2> inputs_;
};
