#include "shop/trade/trading_mrg.h"

#include <algorithm>
#include <charconv>

#include "base/bytes.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/result_hints.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "items/records/item_record.h"
#include "items/records/player_item_controller.h"
#include "platform/crash_log.h"
#include "shop/trade/trading_ask_layer.h"
#include "shop/trade/trading_equip_info_layer.h"
#include "shop/trade/trading_item_info_layer.h"
#include "shop/trade/trading_layer.h"
#include "shop/trade/trading_protocol.h"
#include "world/controllers/game_player_controller.h"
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
constexpr int kTooManyIngotsString = 30514;
constexpr int kBoundEquipString = 30518;
constexpr int kSlotsFullString = 30519;

// The hints of a refused request (674) and of a failed step (718), by code.
const ResultHints kRefusalStrings{{-6, 30511}, {-7, 30516}, {-11, 30515}};
const ResultHints kFailureStrings{{-1, 30504}, {-2, 30505}, {-4, 30506}, {-6, 30508},
                                  {-7, 30509}, {-8, 30524}, {-9, 30523}};

constexpr int kNameRefusal = -21;

// A body that is empty or too long is refused as a message that is not the trade's. The server's texts end at
// their first zero.
constexpr int kRefusedBody = netMessageHandler::kNotMine;
constexpr size_t kMostBodyBytes = kLongestBody;

void hideTradeNotice() {
    mainItemMgr::Inst()->updateHintNummber(kTradeNotice, 0, -1);
}

const ItemDataMgr::ItemInfo* typeOf(int typeId) {
    return ItemDataMgr::Inst()->FindItemDataByID(typeId);
}

bool isEquipment(const ItemRecord& record) {
    const auto* type = typeOf(record.typeId);
    return type && type->isEquipment();
}

// How many of the 15 reinforcement flags are set, as a partner's record tells its level.
int flaggedLevel(const ItemRecord& record) {
    constexpr size_t kFlagsOffset = 92, kFlagCount = 15;
    if (record.wire.size() < kFlagsOffset + kFlagCount) return 0;
    return static_cast<int>(std::ranges::count_if(record.wire.substr(kFlagsOffset, kFlagCount),
                                                  [](char flag) { return flag != 0; }));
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
      }) {}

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
    startTrade();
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
    endTrade();
}

void TradingMrg::startTrade() {
    endTrade();
    for (int i = 0; i < kTradeSlots; ++i) slots_.push_back({Side::Own});
    for (int i = 0; i < kTradeSlots; ++i) slots_.push_back({Side::Partner});
    const auto& bag = playerItemController::Inst()->bagItems();
    int cell = 0;
    for (const auto& [itemId, item] : bag) {
        if (cell == kBagCells) break;
        // A type the table lacks has no cell; the rest of the bag still shows.
        if (!typeOf(item.typeId)) continue;
        slots_.push_back({.side = Side::Bag, .record = keep(item), .level = item.reinforceLevel});
        ++cell;
    }
    for (; cell < kBagCells; ++cell) slots_.push_back({Side::Bag});
}

void TradingMrg::endTrade() {
    slots_.clear();
    copies_.clear();
    selected_.reset();
    readOnly_ = ownLocked_ = partnerLocked_ = false;
    puttingIn_.clear();
    takingBack_.clear();
}

const ItemRecord* TradingMrg::keep(const ItemRecord& record) {
    return copies_.emplace_back(std::make_unique<ItemRecord>(record)).get();
}

const ItemRecord* TradingMrg::findCopy(int itemId) const {
    const auto match = std::ranges::find(copies_, itemId, [](const auto& copy) { return copy->itemId; });
    return match == copies_.end() ? nullptr : match->get();
}

const ItemRecord* TradingMrg::selectedRecord() const {
    return selected_ ? slots_[*selected_].record : nullptr;
}

TradingMrg::Slot* TradingMrg::firstFree(Side side) {
    const auto free =
        std::ranges::find_if(slots_, [side](const Slot& slot) { return slot.side == side && !slot.record; });
    return free == slots_.end() ? nullptr : &*free;
}

std::optional<int> TradingMrg::findSlot(Side side, int itemId) const {
    const auto match = std::ranges::find_if(slots_, [side, itemId](const Slot& slot) {
        return slot.side == side && slot.record && slot.record->itemId == itemId;
    });
    if (match == slots_.end()) return std::nullopt;
    return static_cast<int>(match - slots_.begin());
}

bool TradingMrg::TraverseTradingBar(int itemId) const {
    return findSlot(Side::Own, itemId).has_value();
}

void TradingMrg::pressSlot(int index) {
    if (index < 0 || index >= std::ssize(slots_)) return;
    const Slot& slot = slots_[index];
    if (slot.side == Side::Own) readOnly_ = false;
    if (slot.side == Side::Partner) readOnly_ = true;
    selected_ = index;
}

void TradingMrg::holdSlot() {
    openPopup();
}

void TradingMrg::openPopup() {
    const ItemRecord* record = selectedRecord();
    if (!record) return;
    const bool inTrade = TraverseTradingBar(record->itemId);
    if (isEquipment(*record)) {
        CreateTradingEquipInfoLayer(record->typeId, 0, record->itemId, inTrade, true);
    } else {
        CreateTradingItemInfoLayer(record->typeId, 0, record->itemId, inTrade, true);
    }
    if (readOnly_) ShieldingInterface();
}

void TradingMrg::sendWithName(int messageId, const ItemRecord& record) const {
    const auto* type = typeOf(record.typeId);
    SendMsg({.id = messageId, .recog = record.itemId, .body = type ? type->name : ""});
}

void TradingMrg::TitckBagItem() {
    const ItemRecord* record = selectedRecord();
    if (!record) return;
    if (isEquipment(*record) && record->bound) return showHint(tr(kBoundEquipString));
    if (!firstFree(Side::Own)) return showHint(tr(kSlotsFullString));
    sendWithName(kPutInRequest, *record);
    puttingIn_.push_back(*selected_);
}

void TradingMrg::TitckTradingItem() {
    const ItemRecord* record = selectedRecord();
    if (!record) return;
    sendWithName(kTakeBackRequest, *record);
    takingBack_.push_back(record->itemId);
}

void TradingMrg::lockOrConfirm() const {
    SendMsg(kLockRequest, ownLocked_ ? kConfirm : kLock);
}

bool TradingMrg::offerIngots(std::string_view typed) const {
    int64_t amount = 0;
    // Too many digits for an amount are as many ingots as nobody has.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    const bool tooMany = error == std::errc::result_out_of_range;
    if (tooMany || amount < 0 || amount > PlayerPropertyMgr::Inst()->GetSample()->ingots) {
        showHint(tr(kTooManyIngotsString));
        return false;
    }
    SendMsg(kMoneyRequest, static_cast<int>(amount), 1);
    return true;
}

void TradingMrg::CloseBagSome() const {
    auto* items = playerItemController::Inst();
    for (const Slot& slot : slots_)
        if (slot.side == Side::Own && slot.record && items->findBagItem(slot.record->itemId))
            items->SubBagItem(slot.record->itemId);
}

void TradingMrg::refuse(std::string_view body) const {
    SendMsg(kBeforeRefusal);
    SendMsg({.id = kAnswer, .recog = kRefuse, .body = body});
}

void TradingMrg::UpdateAcceptTimer() {
    hideTradeNotice();
    // The whole field goes out, zeros and all.
    refuse(base::padded(partnerName_, kNameField));
    closeAcceptTimer();
}

void TradingMrg::closeAcceptTimer() {
    timers_.unschedule(kAcceptTimer);
}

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
    closeAcceptTimer();
    return kConsumed;
}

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

int TradingMrg::handle_MSG_CS_TRADING_INTO_SUCCESSFUL(const netMessage&) {
    if (!trade_ || puttingIn_.empty()) return kConsumed;
    const int bagIndex = puttingIn_.front();
    puttingIn_.pop_front();
    Slot& bagSlot = slots_[bagIndex];
    const ItemRecord* record = bagSlot.record;
    const ItemRecord* inBag = record ? playerItemController::Inst()->findBagItem(record->itemId) : nullptr;
    if (!inBag || !typeOf(record->typeId)) return kConsumed;
    Slot* own = firstFree(Side::Own);
    if (!own) return kConsumed;
    own->record = record;
    own->level = inBag->reinforceLevel;
    bagSlot.putIn = true;
    trade_->UpdateTradingThingImage(static_cast<int>(own - slots_.data()), bagIndex);
    CloseTradingEquipInfoLayer();
    CloseTradingItemInfoLayer();
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_REMOVE_SUCCESSFUL(const netMessage&) {
    if (!trade_ || takingBack_.empty()) return kConsumed;
    const int itemId = takingBack_.front();
    takingBack_.pop_front();
    const auto bagIndex = findSlot(Side::Bag, itemId);
    if (bagIndex) slots_[*bagIndex].putIn = false;
    const auto own = findSlot(Side::Own, itemId);
    if (own) slots_[*own].record = nullptr;
    trade_->RemoveSuccessful(own, bagIndex);
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_CANCEL(const netMessage&) {
    showHint(tr(kCancelledString));
    // The partner's cancel waits while the player is typing an amount.
    if (trade_ && moneyBoxIdle_) CloseTradingLayer();
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_INTO_OTHER_SUCCESSFUL(const netMessage& message) {
    if (!message.boundedText(kMostBodyBytes, base::TextEnd::BodyEnd)) return kRefusedBody;
    if (!trade_) return kConsumed;
    ItemRecord& copy = *copies_.emplace_back(std::make_unique<ItemRecord>(parseItemRecord(message.body())));
    if (!typeOf(copy.typeId)) return kConsumed;
    Slot* slot = firstFree(Side::Partner);
    if (!slot) return kConsumed;
    // The server's record counts its reinforcement in flags only.
    copy.reinforceLevel = flaggedLevel(copy);
    slot->record = &copy;
    slot->level = copy.reinforceLevel;
    trade_->UpdateTradingOther(static_cast<int>(slot - slots_.data()));
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_REMOVE_OTHER_SUCCESSFUL(const netMessage& message) {
    if (!message.boundedText(kMostBodyBytes, base::TextEnd::BodyEnd)) return kRefusedBody;
    const std::string id = base::exactly(message.body(), 4);
    if (!trade_) return kConsumed;
    const int itemId = base::ByteReader(id).i32();
    while (const auto partner = findSlot(Side::Partner, itemId)) {
        slots_[*partner].record = nullptr;
        trade_->RemoveOtherSuccessful(*partner);
    }
    return kConsumed;
}

int TradingMrg::handle_MSG_SC_TRADING_SUCCESSFUL(const netMessage&) {
    if (!trade_) return kConsumed;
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
    const bool own = message.recog() == gamePlayerController::Inst()->mainPlayerId();
    (own ? ownLocked_ : partnerLocked_) = true;
    trade_->UpdateTradingState(own);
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

void TradingMrg::ShowItemTooltip(int typeId, int itemId) {
    CreateTradingItemInfoLayer(typeId, 0, itemId, false, true);
    ShieldingInterface();
}

void TradingMrg::ShowEquipTooltip(int typeId, int itemId) {
    CreateTradingEquipInfoLayer(typeId, 0, itemId, false, true);
    ShieldingInterface();
}
