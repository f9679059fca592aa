/*
 * Shows one of two forms, the choice with a price or the bare wait, and runs a countdown for
 * either. Taps and the end of the countdown both lead to ResurrectionMgr::choose, which closes the
 * window. A Set method has to follow init, as it is what picks the form and starts the time.
 */
#include "world/targets/resurrection_layer.h"

#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "world/player/player_property_mgr.h"
#include "world/targets/resurrection_mgr.h"

using namespace engine;
using Choice = ResurrectionMgr::Choice;

namespace {

constexpr int kTownText = 31300;
constexpr int kInPlaceText = 31301;
constexpr int kPriceFormat = 31303;
constexpr float kCaptionSize = 20;
constexpr int kSecondsToChoose = 15;
constexpr Color kUnaffordableColor{96, 96, 96};

// The server numbers the monsters of one kind behind their name.
std::string_view nameOf(std::string_view killer) {
    // Cuts at the first digit 1, so "Wolf13" is shown as "Wolf".
    const base::Fields pieces = util::splitNetString(killer, "1");
    return pieces.empty() ? killer : pieces[0];
}

void bindChoice(Widget& button, int captionText, Choice choice) {
    setCaption(button, tr(captionText), kCaptionSize);
    button.onTap([choice] { ResurrectionMgr::Inst()->choose(choice); });
}

}  // namespace

bool ResurrectionLayer::init() {
    Widget* root = addLayout(*this, "resurrection_layer");
    if (!root) return false;
    normalForm_ = root->get("tishi_nom");
    waitForm_ = root->get("tishi_tran");
    bindChoice(*normalForm_->get("backcity"), kTownText, Choice::Town);
    bindChoice(*normalForm_->get("insitu"), kInPlaceText, Choice::InPlace);
    return true;
}

void ResurrectionLayer::SetUpdateNormal(std::string_view killer, int price) {
    forcedWait_ = false;
    waitForm_->setVisible(false);
    normalForm_->setVisible(true);
    normalForm_->get<Text>("name")->setText(nameOf(killer));
    normalForm_->get<Text>("need")->setText(tr(kPriceFormat, price));

    // Having exactly the price is enough. Otherwise the button is greyed and takes no touch, so
    // that choose is not reached with InPlace.
    const bool affordable = PlayerPropertyMgr::Inst()->GetSample()->ingots >= price;
    Widget* inPlace = normalForm_->get("insitu");
    inPlace->setColor(affordable ? kWhite : kUnaffordableColor);
    inPlace->setTouchable(affordable);
    countDown(kSecondsToChoose, "need_0");
}

void ResurrectionLayer::SetInsitu(std::string_view killer, int seconds) {
    forcedWait_ = true;
    showWait(killer, false);
    countDown(seconds, "need_0_0");
}

void ResurrectionLayer::SetUpdateTranscript(std::string_view killer, int seconds) {
    // forcedWait_ is left alone on purpose of the answer: it still tells which form came before.
    showWait(killer, true);
    countDown(seconds, "need_0");
}

// The wait form has two pairs of label and text, of which one is shown. The label given to
// countDown must belong to the visible pair: need_0 for a transcript, need_0_0 otherwise.
void ResurrectionLayer::showWait(std::string_view killer, bool transcript) {
    normalForm_->setVisible(false);
    waitForm_->setVisible(true);
    waitForm_->get<Text>("name_0")->setText(nameOf(killer));
    for (const char* name : {"need_0", "text_0_1"}) waitForm_->get(name)->setVisible(transcript);
    for (const char* name : {"need_0_0", "text_0_1_0"}) waitForm_->get(name)->setVisible(!transcript);
}

void ResurrectionLayer::countDown(int seconds, std::string_view labelName) {
    const auto show = [label = waitForm_->get<Text>(labelName)](int left) {
        label->setText(base::format("%ds", left));
    };
    // Writes the full time at once, so the label does not depend on the countdown's first report.
    show(seconds);
    startCountDown(*this, "UpdateTimer", seconds, show, [this] {
        // Reads the flag when the time is up, not when it starts: after SetInsitu the answer is
        // WaitIsOver, after SetUpdateNormal it is Town.
        ResurrectionMgr::Inst()->choose(forcedWait_ ? Choice::WaitIsOver : Choice::Town);
    });
}
