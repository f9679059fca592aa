/*
 * Builds one box that holds both a text and two number inputs, and shows what the kind asks for.
 * init creates the widgets, ShowHintLayer then fills and selects them, and a tap on either button
 * goes through answer, which tells HintMgr and removes the box. The other methods use the widgets
 * without a check, so init must have succeeded first.
 */
#include "common/hints/hint_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/button_slider.h"

using namespace engine;

namespace {

constexpr int kTitleText = 31;
constexpr int kConfirmText = 33;
constexpr int kFirstInputText = 46;
constexpr int kSecondInputText = 47;
constexpr int kInputLabelColor = 1026;

}  // namespace

bool HintLayer::init() {
    root_ = addCenteredLayout("hint_layer");
    if (!root_) return false;

    return_ = root_->get("btn_ret");
    return_->onTap([this] { answer(HintEventType::Cancel); });
    confirm_ = root_->get("btn_confirm");
    confirm_->onTap([this] { answer(HintEventType::Confirm); });
    setCaption(*confirm_, tr(kConfirmText));

    root_->add<OutLineLabel>(tr(kTitleText), 34, kTitleColor)->setPosition(root_->size().at(0.5f, 0.9f));

    content_ = root_->add<Text>("", 22, kBodyTextColor);
    content_->setName("hint_content");
    content_->setArea(root_->size() * 0.9f);
    content_->setAlign(Align::Center);
    content_->setVAlign(VAlign::Center);
    content_->setPosition(root_->size().center());

    // The order counts: the first entry gets the maximum in ShowHintLayer, and its value is passed
    // as the first number in answer.
    inputs_ = {addNumberInput(kFirstInputText, 0.6f), addNumberInput(kSecondInputText, 0.4f)};
    return true;
}

void HintLayer::ShowHintLayer(HintKind kind, std::string_view text,
                              std::optional<std::string_view> confirmCaption, int firstMaximum) {
    // Kept for answer, which sends the numbers along only for TwoNumbers.
    kind_ = kind;
    content_->setVisible(kind == HintKind::Box);
    if (kind == HintKind::Box) {
        content_->setText(text);
        // Without a caption of its own, the button keeps the one set in init.
        if (confirmCaption) setCaption(*confirm_, *confirmCaption);
    }
    showNumberInputs(kind == HintKind::TwoNumbers);
    // Limits the first slider alone; the second keeps its own maximum.
    inputs_[0].slider->setMaxValue(firstMaximum);
}

void HintLayer::keepConfirmOnly() {
    return_->setVisible(false);
    confirm_->setPosition({root_->width() / 2, confirm_->position().y});
}

void HintLayer::ShowError(std::string_view text) {
    content_->setVisible(false);
    showNumberInputs(false);
    // A separate text, so that fading does not touch content_. After one second of waiting and one
    // of fading the box removes itself; this path sends no event to the listener.
    auto* line = root_->add<Text>(text, 30);
    line->setPosition(root_->size().center());
    line->run(act::sequence({act::delay(1), act::fadeOut(1), act::call([this] { removeFromParent(); })}));
}

HintLayer::NumberInput HintLayer::addNumberInput(int labelId, float heightShare) {
    auto* slider = root_->add<ButtonSlider>();
    slider->setPosition(root_->size().at(0.5f, heightShare));
    slider->setMinValue(1);
    auto* label = root_->add<Text>(tr(labelId), 26, ColorMgr::Inst()->GetColor(kInputLabelColor));
    // The label is placed at the left edge of the slider's bounds, so the slider must have its
    // position by now.
    label->place(slider->bounds().at(0, 0.5f), kRight);
    return {slider, label};
}

void HintLayer::showNumberInputs(bool shown) {
    for (const NumberInput& input : inputs_) {
        input.slider->setVisible(shown);
        input.label->setVisible(shown);
    }
}

void HintLayer::answer(HintEventType event) {
    // A cancel, or a confirm of a plain text box, carries no numbers.
    if (event == HintEventType::Confirm && kind_ == HintKind::TwoNumbers) {
        HintMgr::Inst()->HintEvent(event, inputs_[0].slider->getValue(), inputs_[1].slider->getValue());
    } else {
        HintMgr::Inst()->HintEvent(event);
    }
    // This box, not the current one: the listener may have opened the next.
    removeFromParent();
}
