// A request to trade: the prompt, its time-out, and the answers to it.
#include "base/bytes.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/result_hints.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "platform/crash_log.h"
#include "shop/trade/trading_ask_layer.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"
#include "world/player/player_property_mgr.h"

using namespace trading;

namespace {

constexpr std::string_view kAcceptTimer = "schedulekey";
// One byte less than the field, so a name cut to 511 bytes still leaves room for a closing zero in
// the 512 that go out.
constexpr size_t kLongestName = kNameField - 1;
constexpr int kBusyPartnerString = 30527;

// The hints of a refused request (674), by code.
const ResultHints kRefusalStrings{{-6, 30511}, {-7, 30516}, {-11, 30515}};

// The one refusal code whose hint contains a name, which is read from the message body.
constexpr int kNameRefusal = -21;

void hideTradeNotice() {
    mainItemMgr::Inst()->updateHintNummber(kTradeNotice, 0, -1);
}

}  // namespace

TradingAskLayer* TradingMrg::CreateTradingAskLayer() {
    if (prompt_) return prompt_.get();
    auto* prompt = prompt_.openIn(*UINode::Inst(), kPopupZ);
    if (prompt) prompt->UpdateLayer(partnerName_);
    return prompt;
}

void TradingMrg::CloseTradingAskLayer() {
    prompt_.close();
}

void TradingMrg::refuse(std::string_view body) const {
    SendMsg(kBeforeRefusal);
    SendMsg({.id = kAnswer, .recog = kRefuse, .body = body});
}

// Runs when the count-down ends. The refusal goes to the name stored last, and the timer is also
// removed so that a call before the time is up cannot lead to a second refusal.
void TradingMrg::UpdateAcceptTimer() {
    hideTradeNotice();
    // The whole field goes out, zeros and all.
    refuse(base::padded(partnerName_, kNameField));
    closeAcceptTimer();
}

void TradingMrg::closeAcceptTimer() {
    timers_.unschedule(kAcceptTimer);
}

// The body is checked before anything changes, so a bad message leaves the earlier name, notice
// and timer alone. A later request replaces the name but not the time: one that arrives 10 seconds
// into the first one's 15 has 5 seconds left.
int TradingMrg::handle_MSG_SC_TRADING_ASKQUEST(const netMessage& message) {
    const auto name = message.boundedText(kMostBodyBytes, base::TextEnd::FirstZero);
    if (!name) return kRefusedBody;
    partnerName_ = std::string(name->substr(0, kLongestName));
    mainItemMgr::Inst()->updateHintNummber(kTradeNotice, 1, -1);
    // A second request keeps the count of the first.
    if (!timers_.isScheduled(kAcceptTimer))
        startCountDown(
            timers_, kAcceptTimer, kAcceptSeconds, [](int) {}, [this] { UpdateAcceptTimer(); });
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_AGREEN(const netMessage& message) {
    const auto name = message.boundedText(kMostBodyBytes, base::TextEnd::FirstZero);
    if (!name) return kRefusedBody;
    platform::setCrashValue("lastFunUI", "MSG_CS_TRADING_AGREEN");
    CreateTradingLayer(std::string(*name), PlayerPropertyMgr::Inst()->GetSample()->liutongbi,
                       message.param1());
    // The request is answered by now. A timer left running would send a refusal in the middle of
    // the open trade.
    closeAcceptTimer();
    return kConsumed;
}

// Most codes need only the table, for example -6 shows string 30511, and their body is not looked
// at. Only -21 reads the body, so an empty one makes just that refusal count as a message that is
// not the trade's.
int TradingMrg::handle_MSG_CS_TRADING_OTHER_REFUSED(const netMessage& message) {
    if (message.recog() != kNameRefusal) {
        kRefusalStrings.show(message.recog());
        return kConsumed;
    }
    const auto name = message.boundedText(kMostBodyBytes, base::TextEnd::FirstZero);
    if (!name) return kRefusedBody;
    showHint(tr(kBusyPartnerString, std::string(*name)));
    return kConsumed;
}
