/*
 * Shows a trade request and sends the player's answer through TradingMrg. The name label is also
 * where the layer keeps the partner: UpdateLayer writes it and both answers read it back, so
 * UpdateLayer has to run before an answer can go out. A tap and the end of the countdown both
 * finish in close.
 */
#include "shop/trade/trading_ask_layer.h"

#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"

using namespace engine;

namespace {

constexpr std::string_view kCountDown = "trading_ask_count_down";
constexpr int kSecondsLeftString = 30500;
constexpr int kAgreeString = 30553;
constexpr int kRejectString = 30554;
constexpr float kCaptionSize = 20;

}  // namespace

bool TradingAskLayer::init() {
    blockTouches();
    Widget* root = addLayout(*this, "trading_ask_layer");
    if (!root) return false;
    Widget* panel = root->get("Panel_14");
    centerOnScreen(*panel);
    playerName_ = panel->get<Text>("playerName");
    const std::pair<std::string_view, ButtonTag> buttons[] = {
        {"agreed", kAgree}, {"reject", kReject}, {"close", kClose}};
    for (const auto& [name, tag] : buttons) {
        Widget* button = panel->get(name);
        button->setTag(tag);
        button->onTap([this, tag] { ButtonCallback(tag); });
    }
    setCaption(*panel->get("agreed"), tr(kAgreeString), kCaptionSize);
    // Kept because UpdateTimer later writes the seconds over this caption.
    rejectLabel_ = setCaption(*panel->get("reject"), tr(kRejectString), kCaptionSize);
    // A tick a second shows 19 down to 0; the tick after 0 refuses.
    startCountDown(
        *this, kCountDown, trading::kPromptSeconds, [this](int left) { UpdateTimer(left); },
        [this] {
            TimeOut();
            close();
        },
        {.doneAfterZero = true, .callNow = false});
    return true;
}

void TradingAskLayer::UpdateLayer(std::string_view partnerName) {
    playerName_->setText(partnerName);
}

void TradingAskLayer::UpdateTimer(int secondsLeft) {
    rejectLabel_->setText(tr(kSecondsLeftString) + " " + std::to_string(secondsLeft) + "s");
}

void TradingAskLayer::TimeOut() {
    TradingMrg::Inst()->refuse(playerName_->text());
}

void TradingAskLayer::ButtonCallback(int tag) {
    if (tag == kAgree) {
        // Stops the countdown first, so that its end cannot send a refusal after the acceptance.
        unscheduleAll();
        TradingMrg::Inst()->SendMsg(
            {.id = trading::kAnswer, .recog = trading::kAccept, .body = playerName_->text()});
    } else {
        // The close button lands here too and refuses just as Reject does.
        TimeOut();
    }
    close();
}

void TradingAskLayer::close() {
    // No member is read after this call, so it does not matter whether the layer outlives it.
    TradingMrg::Inst()->CloseTradingAskLayer();
    mainItemMgr::Inst()->updateHintNummber(trading::kTradeNotice, 0, -1);
}
