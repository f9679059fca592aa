#include "shop/trade/trading_mrg.h"

#include <map>

#include "base/bytes.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "items/records/item_record.h"
#include "platform/crash_log.h"
#include "shop/trade/trading_ask_layer.h"
#include "shop/trade/trading_equip_info_layer.h"
#include "shop/trade/trading_item_info_layer.h"
#include "shop/trade/trading_layer.h"
#include "shop/trade/trading_protocol.h"
#include "world/player/player_property_mgr.h"

using namespace trading;

namespace {

constexpr std::string_view kAcceptTimer = "schedulekey";
constexpr int kPopupZ = 3;
constexpr size_t kLongestName = kNameField - 1;

constexpr int kCancelledString = 30550;
constexpr int kMoneyRefusedString = 30503;
constexpr int kPartnerConfirmedString = 30510;
constexpr int kBusyPartnerString = 30527;

// The hints of a refused request (674) and of a failed step (718), by code.
const std::map<int, int> kRefusalStrings{{-6, 30511}, {-7, 30516}, {-11, 30515}};
const std::map<int, int> kFailureStrings{{-1, 30504}, {-2, 30505}, {-4, 30506}, {-6, 30508},
                                         {-7, 30509}, {-8, 30524}, {-9, 30523}};

constexpr int kNameRefusal = -21;

// A body that is empty or too long is refused as a message that is not the trade's.
constexpr int kRefusedBody = netMessageHandler::kNotMine;

bool isUsableBody(std::string_view body) {
    return !body.empty() && body.size() <= static_cast<size_t>(kLongestBody);
}

// The body up to its first zero, as the server's texts end.
std::string textOf(std::string_view body) {
    return std::string(body.substr(0, body.find('\0')));
}

void showHintOf(const std::map<int, int>& strings, int code) {
    if (const auto entry = strings.find(code); entry != strings.end()) showHint(tr(entry->second));
}

void hideTradeNotice() {
    mainItemMgr::Inst()->updateHintNummber(kTradeNotice, 0, -1);
}

}  // namespace

TradingMrg* TradingMrg::Inst() {
    return base::singleton<TradingMrg>();
}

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
      }),
      acceptCounter_(kAcceptSeconds) {}

TradingAskLayer* TradingMrg::CreateTradingAskLayer() {
    if (prompt_) return prompt_.get();
    auto* prompt = prompt_.openIn(*UINode::Inst(), kPopupZ);
    if (prompt) prompt->UpdateLayer(partnerName_);
    return prompt;
}

void TradingMrg::CloseTradingAskLayer() {
    prompt_.close();
}

TradingLayer* TradingMrg::CreateTradingLayer(std::string_view partnerName, int ownCoins, int tradeCost) {
    if (trade_) return trade_.get();
    auto* window = trade_.open(UILayerType::Trading, [this] { CloseTradingLayer(); });
    if (window) window->UpdateTradingNmae(ownCoins, tradeCost, partnerName);
    return window;
}

TradingLayer* TradingMrg::tradingLayer() const {
    return trade_.get();
}

void TradingMrg::CloseTradingLayer() {
    trade_.close();
    moneyBoxIdle_ = true;
}

void TradingMrg::refuse(std::string_view body) const {
    SendMsg(kBeforeRefusal);
    SendMsg({.id = kAnswer, .recog = kRefuse, .body = body});
}

void TradingMrg::UpdateAcceptTimer(float) {
    if (--acceptCounter_ > 0) return;
    hideTradeNotice();
    // The whole field goes out, zeros and all.
    refuse(base::padded(partnerName_, kNameField));
    closeAcceptTimer();
}

void TradingMrg::closeAcceptTimer() {
    timers_.unschedule(kAcceptTimer);
    acceptCounter_ = kAcceptSeconds;
}

int TradingMrg::handle_MSG_SC_TRADING_ASKQUEST(const netMessage& message) {
    if (!isUsableBody(message.body())) return kRefusedBody;
    partnerName_ = textOf(message.body()).substr(0, kLongestName);
    mainItemMgr::Inst()->updateHintNummber(kTradeNotice, 1, -1);
    // A second request keeps the count of the first.
    if (!timers_.isScheduled(kAcceptTimer))
        timers_.schedule(kAcceptTimer, 1.0f, [this](float dt) { UpdateAcceptTimer(dt); });
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_AGREEN(const netMessage& message) {
    if (!isUsableBody(message.body())) return kRefusedBody;
    platform::setCrashValue("lastFunUI", "MSG_CS_TRADING_AGREEN");
    CreateTradingLayer(textOf(message.body()), PlayerPropertyMgr::Inst()->GetSample()->liutongbi,
                       message.param1());
    closeAcceptTimer();
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_OTHER_REFUSED(const netMessage& message) {
    if (message.recog() != kNameRefusal) {
        showHintOf(kRefusalStrings, message.recog());
        return kConsumed;
    }
    if (!isUsableBody(message.body())) return kRefusedBody;
    showHint(tr(kBusyPartnerString, textOf(message.body())));
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_INTO_SUCCESSFUL(const netMessage&) {
    if (trade_) trade_->UpdateTradingThingImage();
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_REMOVE_SUCCESSFUL(const netMessage&) {
    if (trade_) trade_->RemoveSuccessful();
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_CANCEL(const netMessage&) {
    showHint(tr(kCancelledString));
    // The partner's cancel waits while the player is typing an amount.
    if (trade_ && moneyBoxIdle_) CloseTradingLayer();
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_INTO_OTHER_SUCCESSFUL(const netMessage& message) {
    if (!isUsableBody(message.body())) return kRefusedBody;
    if (trade_) trade_->UpdateTradingOther(parseItemRecord(message.body()));
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_REMOVE_OTHER_SUCCESSFUL(const netMessage& message) {
    if (!isUsableBody(message.body())) return kRefusedBody;
    const std::string id = base::exactly(message.body(), 4);
    if (trade_) trade_->RemoveOtherSuccessful(base::ByteReader(id).i32());
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_SUCCESSFUL(const netMessage&) {
    if (!trade_) return kConsumed;
    trade_->CloseBagSome();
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
    showHintOf(kFailureStrings, message.recog());
    // A refused lock must not leave the button out of use.
    if (trade_) trade_->lockRefused();
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_LOCK_OR_TRADING(const netMessage& message) {
    if (trade_) trade_->UpdateTradingState(message.recog());
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_OTHER_CONFIRM(const netMessage&) {
    showHint(tr(kPartnerConfirmedString));
    return kConsumed;
}

TradingEquipInfoLayer* TradingMrg::CreateTradingEquipInfoLayer(int typeId, int source, int itemId,
                                                               bool inTrade, bool) {
    return equipTip_.openIn(
        *UINode::Inst(), kPopupZ,
        TooltipLayer::Subject{
            .typeId = typeId, .source = static_cast<ItemViewSource>(source), .itemId = itemId},
        inTrade);
}

void TradingMrg::CloseTradingEquipInfoLayer() {
    equipTip_.close();
}

TradingItemInfoLayer* TradingMrg::CreateTradingItemInfoLayer(int typeId, int source, int itemId, bool inTrade,
                                                             bool withMenu) {
    return itemTip_.openIn(*UINode::Inst(), kPopupZ,
                           TooltipLayer::Subject{.typeId = typeId,
                                                 .source = static_cast<ItemViewSource>(source),
                                                 .itemId = itemId,
                                                 .withMenu = withMenu},
                           inTrade);
}

void TradingMrg::CloseTradingItemInfoLayer() {
    itemTip_.close();
}

void TradingMrg::ShieldingInterface() {
    if (itemTip_) itemTip_->hideAction();
    if (equipTip_) equipTip_->hideAction();
}
