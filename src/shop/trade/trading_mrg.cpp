// The trade manager's core: the routing of the trade messages, and the trade window with its money, its
// locks and its end. The other trading_*_mgr files hold the requests and replies of one topic each.
#include "shop/trade/trading_mrg.h"

#include <charconv>

#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/tables/string_table.h"
#include "items/records/item_record.h"
#include "shop/trade/trading_layer.h"
#include "shop/trade/trading_protocol.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"

using namespace trading;

namespace {

constexpr int kCancelledString = 30550;
constexpr int kMoneyRefusedString = 30503;
constexpr int kPartnerConfirmedString = 30510;
constexpr int kTooManyIngotsString = 30514;

// The hints of a failed step (718), by code.
const ResultHints kFailureStrings{{-1, 30504}, {-2, 30505}, {-4, 30506}, {-6, 30508},
                                  {-7, 30509}, {-8, 30524}, {-9, 30523}};

}  // namespace

TradingMrg* TradingMrg::Inst() {
    return base::singleton<TradingMrg>();
}

// The table binds each message number to one handler. The handlers that touch the trade window
// test `trade_` themselves, because a message can still arrive when no trade is open.
TradingMrg::TradingMrg()
    : NetMgr({
          {kAsked, &TradingMrg::handle_MSG_SC_TRADING_ASKQUEST},
          {kAgreed, &TradingMrg::handle_MSG_CS_TRADING_AGREEN},
          {kPutIn, &TradingMrg::handle_MSG_CS_TRADING_INTO_SUCCESSFUL},
          {kPartnerPutIn, &TradingMrg::handle_MSG_CS_TRADING_INTO_OTHER_SUCCESSFUL},
          {kTakenBack, &TradingMrg::handle_MSG_CS_TRADING_REMOVE_SUCCESSFUL},
          {kPartnerTookBack, &TradingMrg::handle_MSG_CS_TRADING_REMOVE_OTHER_SUCCESSFUL},
          {kMoneyRefused, &TradingMrg::handle_MSG_SC_TRADING_MONEY_FAILE},
          {kMoneyOffered, &TradingMrg::handle_MSG_SC_TRADING_MONEY_SUCCESSFUL},
          {kPartnerMoney, &TradingMrg::handle_MSG_SC_TRADING_MONEY_OTHER_SUCCESSFUL},
          {kLocked, &TradingMrg::handle_MSG_SC_TRADING_LOCK_OR_TRADING},
          {kCompleted, &TradingMrg::handle_MSG_SC_TRADING_SUCCESSFUL},
          {kStepFailed, &TradingMrg::handle_MSG_SC_TRADING_FAILED},
          {kCancelled, &TradingMrg::handle_MSG_SC_TRADING_CANCEL},
          {kPartnerConfirmed, &TradingMrg::handle_MSG_SC_TRADING_OTHER_CONFIRM},
          {kRefused, &TradingMrg::handle_MSG_CS_TRADING_OTHER_REFUSED},
      }) {}

// While a trade is open, its window is returned and the new name, coins and cost are ignored. The
// trade's state is started before the window opens, so the window can already rely on it while it
// is being built.
TradingLayer* TradingMrg::CreateTradingLayer(std::string_view partnerName, int ownCoins, int tradeCost) {
    if (trade_) return trade_.get();
    startTrade();
    auto* window = trade_.open(UILayerType::Trading, [this] { CloseTradingLayer(); });
    if (window) window->UpdateTradingNmae(ownCoins, tradeCost, partnerName);
    return window;
}

TradingLayer* TradingMrg::tradingLayer() const {
    return trade_.get();
}

// The idle flag is set back here because a close in the middle of typing would otherwise leave it
// false, and the next trade would then not close on the partner's cancel.
void TradingMrg::CloseTradingLayer() {
    trade_.close();
    moneyBoxIdle_ = true;
    endTrade();
}

// Both steps share one request and differ only in its Recog. `ownLocked_` turns true on the
// server's 719 for this player, not on the tap, so a second tap before that answer sends kLock
// again.
void TradingMrg::lockOrConfirm() const {
    SendMsg(kLockRequest, ownLocked_ ? kConfirm : kLock);
}

// The typed text is checked against the player's own ingots before anything is sent: with 500
// ingots, "500" goes out, while "501" shows the hint and returns false. Text without a leading
// number, the empty one included, leaves the amount at 0 and goes out as an offer of 0.
bool TradingMrg::offerIngots(std::string_view typed) const {
    int64_t amount = 0;
    // Too many digits for an amount are as many ingots as nobody has.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    // On overflow `from_chars` leaves the amount untouched at 0, so without this test a far too
    // long number would pass the range check as an offer of nothing.
    const bool tooMany = error == std::errc::result_out_of_range;
    if (tooMany || amount < 0 || amount > PlayerPropertyMgr::Inst()->GetSample()->ingots) {
        showHint(tr(kTooManyIngotsString));
        return false;
    }
    SendMsg(kMoneyRequest, static_cast<int>(amount), 1);
    return true;
}

int TradingMrg::handle_MSG_SC_TRADING_CANCEL(const netMessage&) {
    showHint(tr(kCancelledString));
    // The partner's cancel waits while the player is typing an amount.
    if (trade_ && moneyBoxIdle_) CloseTradingLayer();
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_SUCCESSFUL(const netMessage&) {
    if (!trade_) return kConsumed;
    // The bag is updated first because this step needs the own slots, and closing the window ends
    // the trade that holds them.
    CloseBagSome();
    CloseTradingLayer();
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_MONEY_FAILE(const netMessage&) {
    showHint(tr(kMoneyRefusedString));
    if (trade_) trade_->ChangeMonry(TradingLayer::kResetOwnMoney, 0, 0);
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_MONEY_SUCCESSFUL(const netMessage& message) {
    if (trade_) trade_->ChangeMonry(TradingLayer::kOwnMoney, message.recog(), message.param1());
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_MONEY_OTHER_SUCCESSFUL(const netMessage& message) {
    if (trade_) trade_->ChangeMonry(TradingLayer::kPartnerMoney, message.recog(), 0);
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_FAILED(const netMessage& message) {
    kFailureStrings.show(message.recog());
    // A refused lock must not leave the button out of use.
    if (trade_) trade_->lockRefused();
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_LOCK_OR_TRADING(const netMessage& message) {
    if (!trade_) return kConsumed;
    // The Recog is the id of the player who locked; whoever is not the main player counts as the
    // partner. The flag is set before the window is told, so a window that asks the manager during
    // the update gets the new state.
    const bool own = message.recog() == gamePlayerController::Inst()->mainPlayerId();
    (own ? ownLocked_ : partnerLocked_) = true;
    trade_->UpdateTradingState(own);
    return kConsumed;
}

// The partner's confirmation only shows a hint. The trade stays open until 687 completes it or a
// cancel ends it.
int TradingMrg::handle_MSG_SC_TRADING_OTHER_CONFIRM(const netMessage&) {
    showHint(tr(kPartnerConfirmedString));
    return kConsumed;
}
