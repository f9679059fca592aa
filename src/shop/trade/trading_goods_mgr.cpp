// The goods of an open trade: its cells, the own items put in and taken back, and the partner's.
#include <algorithm>

#include "base/bytes.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/records/item_record.h"
#include "items/records/player_item_controller.h"
#include "shop/trade/trading_equip_info_layer.h"
#include "shop/trade/trading_item_info_layer.h"
#include "shop/trade/trading_layer.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"

using namespace trading;

namespace {

constexpr int kBoundEquipString = 30518;
constexpr int kSlotsFullString = 30519;

bool isEquipment(const ItemRecord& record) {
    // A type missing from the table counts as no equipment, so openPopup shows it in the item
    // pop-up.
    const auto* type = itemType(record.typeId);
    return type && type->isEquipment();
}

// How many of the 15 reinforcement flags are set, as a partner's record tells its level.
int flaggedLevel(const ItemRecord& record) {
    constexpr size_t kFlagsOffset = 92, kFlagCount = 15;
    // The flags fill bytes 92 to 106, so a record under 107 bytes gives level 0. With three of
    // those bytes set the level is 3.
    if (record.wire.size() < kFlagsOffset + kFlagCount) return 0;
    return static_cast<int>(std::ranges::count_if(record.wire.substr(kFlagsOffset, kFlagCount),
                                                  [](char flag) { return flag != 0; }));
}

}  // namespace

// Lays the slots out as own, partner, bag. An index into slots_ also names a cell of the window,
// so the order and the total have to match what TradingLayer builds.
void TradingMrg::startTrade() {
    endTrade();
    for (int i = 0; i < kTradeSlots; ++i) slots_.push_back({Side::Own});
    for (int i = 0; i < kTradeSlots; ++i) slots_.push_back({Side::Partner});
    const auto& bag = playerItemController::Inst()->bagItems();
    int cell = 0;
    for (const auto& [itemId, item] : bag) {
        if (cell == kBagCells) break;
        // A type the table lacks has no cell; the rest of the bag still shows.
        if (!itemType(item.typeId)) continue;
        // The slot points at a private copy, so the trade keeps its record when the bag entry
        // changes or goes.
        slots_.push_back({.side = Side::Bag, .record = keep(item), .level = item.reinforceLevel});
        ++cell;
    }
    // Blank cells pad the bag part to kBagCells, which keeps slots_ as long as the window's
    // cells_.
    for (; cell < kBagCells; ++cell) slots_.push_back({Side::Bag});
}

void TradingMrg::endTrade() {
    // The slots hold plain pointers to what copies_ owns, so both are emptied together, and the
    // selected index goes with them.
    slots_.clear();
    copies_.clear();
    selected_.reset();
    readOnly_ = ownLocked_ = partnerLocked_ = false;
    puttingIn_.clear();
    takingBack_.clear();
}

const ItemRecord* TradingMrg::keep(const ItemRecord& record) {
    // Each copy has its own allocation, so the pointer returned stays good while copies_ grows, up
    // to endTrade.
    return copies_.emplace_back(std::make_unique<ItemRecord>(record)).get();
}

const ItemRecord* TradingMrg::findCopy(int itemId) const {
    const auto match = std::ranges::find(copies_, itemId, [](const auto& copy) { return copy->itemId; });
    return match == copies_.end() ? nullptr : match->get();
}

const ItemRecord* TradingMrg::selectedRecord() const {
    // Null both without a selection and for an empty slot, so callers need just one test.
    return selected_ ? slots_[*selected_].record : nullptr;
}

TradingMrg::Slot* TradingMrg::firstFree(Side side) {
    // The result points into slots_, whose length is fixed once startTrade is done. Adding slots
    // while it is held could leave it dangling.
    const auto free =
        std::ranges::find_if(slots_, [side](const Slot& slot) { return slot.side == side && !slot.record; });
    return free == slots_.end() ? nullptr : &*free;
}

std::optional<int> TradingMrg::findSlot(Side side, int itemId) const {
    // The side is part of the search because an item put in sits in its bag slot and in an own
    // slot at the same time.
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
    const auto* type = itemType(record.typeId);
    SendMsg({.id = messageId, .recog = record.itemId, .body = type ? type->name : ""});
}

void TradingMrg::TitckBagItem() {
    const ItemRecord* record = selectedRecord();
    if (!record) return;
    if (isEquipment(*record) && record->bound) return showHint(tr(kBoundEquipString));
    if (!firstFree(Side::Own)) return showHint(tr(kSlotsFullString));
    // The slots change when the server answers. The handler reads no item from that answer, so the
    // bag index waits in puttingIn_ and answers are matched to requests in the order sent.
    sendWithName(kPutInRequest, *record);
    puttingIn_.push_back(*selected_);
}

void TradingMrg::TitckTradingItem() {
    const ItemRecord* record = selectedRecord();
    if (!record) return;
    sendWithName(kTakeBackRequest, *record);
    // The id is queued rather than an index, because the answer has to find both the own slot and
    // the bag cell.
    takingBack_.push_back(record->itemId);
}

void TradingMrg::CloseBagSome() const {
    auto* items = playerItemController::Inst();
    for (const Slot& slot : slots_)
        if (slot.side == Side::Own && slot.record && items->findBagItem(slot.record->itemId))
            items->SubBagItem(slot.record->itemId);
}

int TradingMrg::handle_MSG_CS_TRADING_INTO_SUCCESSFUL(const netMessage&) {
    if (!trade_ || puttingIn_.empty()) return kConsumed;
    const int bagIndex = puttingIn_.front();
    // Popped before the checks below, so that an answer that ends early still uses up its request
    // and the next one stays in step.
    puttingIn_.pop_front();
    Slot& bagSlot = slots_[bagIndex];
    const ItemRecord* record = bagSlot.record;
    const ItemRecord* inBag = record ? playerItemController::Inst()->findBagItem(record->itemId) : nullptr;
    if (!inBag || !itemType(record->typeId)) return kConsumed;
    Slot* own = firstFree(Side::Own);
    if (!own) return kConsumed;
    // Both slots now share one record. The level comes from the live bag entry, not from the copy.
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
    // Cleared before the window is told, as RemoveSuccessful redraws the cell from this slot.
    if (own) slots_[*own].record = nullptr;
    trade_->RemoveSuccessful(own, bagIndex);
    return kConsumed;
}

int TradingMrg::handle_MSG_CS_TRADING_INTO_OTHER_SUCCESSFUL(const netMessage& message) {
    // Tested before the trade, so a bad body is refused even with no trade window open.
    if (!message.boundedText(kMostBodyBytes, base::TextEnd::BodyEnd)) return kRefusedBody;
    if (!trade_) return kConsumed;
    // copies_ owns the record from here, even if no slot takes it below, and endTrade frees it.
    ItemRecord& copy = *copies_.emplace_back(std::make_unique<ItemRecord>(parseItemRecord(message.body())));
    if (!itemType(copy.typeId)) return kConsumed;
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
    // Each pass empties the slot it found, so the loop ends, and an id held in two slots leaves
    // both.
    while (const auto partner = findSlot(Side::Partner, itemId)) {
        slots_[*partner].record = nullptr;
        trade_->RemoveOtherSuccessful(*partner);
    }
    return kConsumed;
}
