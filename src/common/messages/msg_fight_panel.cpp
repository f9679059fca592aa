/*
 * Counts a number from the old value to the new one, a step at a time, then fades out. A change
 * that comes meanwhile keeps the number shown and only sets a new target and step.
 */
#include "common/messages/msg_fight_panel.h"

#include <algorithm>

#include "common/kit/widget_kit.h"

using namespace engine;

namespace {

constexpr std::string_view kCountTimer = "MsgFightScheduleKey";
constexpr int kFramesToCount = 40;
constexpr Size kGlyph{24, 33};

}  // namespace

bool MsgFightPanel::init() {
    const Node* marker = layout().findChild("pos_0");
    if (!marker) return false;

    display_ = layout().add<Image>(uiImage("layers_ui/message_layer/message_fight_bg"));
    display_->setPosition(marker->position());
    const Vec2 middle = display_->size().center();
    display_->add<Sprite>(uiImage("layers_ui/message_layer/message_fight_txt"))->place(middle, kRight);
    number_ = display_->add<Digits>("", uiImage("layers_ui/message_layer/message_fight_num"), kGlyph);
    number_->place(middle, kLeft);
    return true;
}

void MsgFightPanel::ShowFightChange(int oldValue, int newValue) {
    layout().setVisible(true);
    // Also drops a pending fade-out, whose last action would hide the panel in the middle of the
    // new count.
    display_->stopAllActions();
    display_->setOpacity(showing_ ? 255 : 0);
    if (!showing_) {
        showing_ = true;
        shown_ = oldValue;
        display_->run(act::fadeIn(0.5f));
    }
    target_ = newValue;
    // From 1000 to 1100 the step is 100 / 40 + 1 = 3: 33 steps add 99, and the clamp in count()
    // cuts the last one to 1. The + 1 keeps the step above zero for changes under 40.
    step_ = std::abs(target_ - shown_) / kFramesToCount + 1;
    schedule(kCountTimer, 0, [this](float) { count(); });
}

void MsgFightPanel::count() {
    if (shown_ != target_) {
        shown_ += std::clamp(target_ - shown_, -step_, step_);
        number_->setText(std::to_string(shown_));
        return;
    }
    unschedule(kCountTimer);
    display_->run(act::sequence({act::delay(0.5f), act::fadeOut(1), act::call([this] {
                                     showing_ = false;
                                     layout().setVisible(false);
                                 })}));
}
