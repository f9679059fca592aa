/*
 * Picks up drops near the main player, one at a time. PickMyItem chooses the first drop that
 * passes the filters, starts a walk to it and remembers its id; further calls do nothing until the
 * wait for that item runs out. Messages drive the rest: the removal of the target starts the next
 * pick at once, and a full bag stops picking until setBagHasRoom reports room. An item with a
 * failed pick is not chosen again.
 */
#include "world/auto/auto_item_pick.h"

#include <algorithm>

#include "activity/script/script_to_client_mgr.h"
#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "engine/time/clock.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/game_actor_drop_item.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/map_protocol.h"

namespace {

constexpr int64_t kTimeOutMs = 2000;
constexpr int kReachInCells = 5;
constexpr int kQualityChoices = 5;

constexpr int kMoneyKind = 41;
constexpr int kPotionKind = 0;
constexpr std::array kEquipmentKinds{5, 10, 11, 15, 20, 22, 26};

// A kind that none of the constants holds counts as goods: 15 is equipment, 12 is goods.
autoItemPick::Filter filterOf(int kind) {
    if (kind == kMoneyKind) return autoItemPick::kMoney;
    if (kind == kPotionKind) return autoItemPick::kPotions;
    return std::ranges::count(kEquipmentKinds, kind) > 0 ? autoItemPick::kEquipment : autoItemPick::kGoods;
}

// An instance may ask to move on once its loot is gathered.
void offerCountDown() {
    if (!ScriptToClientMgr::inst()->mayPop()) return;
    HintMgr::Inst()->CreateCountDownMsgBoxLayer(CountDownKind::QuickMission);
    // Using up the permission keeps the box from coming back on the next empty search.
    ScriptToClientMgr::inst()->clearMayPop();
}

}  // namespace

autoItemPick* autoItemPick::Inst() {
    return base::singleton<autoItemPick>();
}

// Switching off also gives up the current item: nothing would end the wait for it.
void autoItemPick::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) StopPickItem();
}

void autoItemPick::setBagHasRoom(bool hasRoom) {
    bagHasRoom_ = hasRoom;
    if (!hasRoom) StopPickItem();
}

bool autoItemPick::isFilterOn(int filter) const {
    // The range check guards the index; a number that is no filter reads as off.
    return filter >= kMoney && filter <= kEquipment && filters_[static_cast<size_t>(filter)];
}

void autoItemPick::EnablePickFilter(int filter, bool on) {
    if (filter >= kMoney && filter <= kEquipment) filters_[static_cast<size_t>(filter)] = on;
}

void autoItemPick::SetPickEquipQuality(int quality) {
    // Choices from 0 up wrap into 0 to 4: 7 becomes 2.
    qualityThreshold_ = quality % kQualityChoices;
}

void autoItemPick::PickMyItem() {
    if (!enabled_ || !bagHasRoom_ || !gamePlayerController::Inst()->mainPlayer()) return;
    if (targetId_) {
        if (isStillWaiting()) return;
        // Has to come before the id is cleared, or the search below could choose the same item
        // again.
        countFailedPick();
        StopPickItem();
    }

    const auto items = dropItemManager::Inst()->FindDropItemInCurrViewField(
        kReachInCells, true, gamePlayerController::Inst()->mainPlayerId());
    // Only an empty search counts; items that the filters reject hold the offer back.
    if (items.empty()) offerCountDown();
    const auto next = std::ranges::find_if(items, [this](const auto* item) { return isPickable(*item); });
    if (next == items.end()) return;
    autoOperation::Inst()->InputMoveTo((*next)->cell().packed(), true);
    targetId_ = (*next)->GetID();
}

bool autoItemPick::isStillWaiting() {
    // A walk can end without a request: the item is out of reach, or its cell was asked for before.
    if (!waitingSinceMs_ && autoOperation::Inst()->state() != autoOperation::kMove) CountTimeOut();
    // No start time means that the walk is still on. A wait begun at 10000 ms holds through 11999
    // and ends at 12000.
    return !waitingSinceMs_ || engine::clock::milliseconds() - *waitingSinceMs_ < kTimeOutMs;
}

void autoItemPick::countFailedPick() const {
    // Looked up by id, since the item may be gone by now.
    if (auto* item = targetId_ ? dropItemManager::Inst()->FindDropItemById(*targetId_) : nullptr)
        item->countFailedPick();
}

bool autoItemPick::isPickable(const gameActorDropItem& item) const {
    if (item.failedPicks() > 0) return false;
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(item.GetName());
    if (!type) {
        base::logDebug("FindItemDataByName in autoItemPick::isPickable failed!");
        return false;
    }
    const Filter filter = filterOf(type->stdMode);
    // Equipment has to beat the threshold: 2 lets quality 3 and up through. The other filters
    // ignore quality.
    return isFilterOn(filter) && (filter != kEquipment || type->quality > qualityThreshold_);
}

void autoItemPick::StopPickItem() {
    targetId_.reset();
    waitingSinceMs_.reset();
}

void autoItemPick::CountTimeOut() {
    if (targetId_) waitingSinceMs_ = engine::clock::milliseconds();
}

void autoItemPick::handle_MSG_SC_MAP_ITEM_PICK_FAIL(const netMessage& message) {
    if (!map_protocol::isPickRefusal(message.recog())) return;
    countFailedPick();
    // Other refusals mark the item but leave it the target until a removal, a time-out or a stop.
    if (message.recog() == map_protocol::kBagFull) setBagHasRoom(false);
}

void autoItemPick::handle_MSG_SC_MAP_ITEM_REMOVE(const netMessage& message) {
    // Noted first, because forgetItem clears the target.
    const bool wasTarget = targetId_ == message.recog();
    forgetItem(message.recog());
    if (wasTarget) PickMyItem();
}

void autoItemPick::forgetItem(int id) {
    if (targetId_ == id) StopPickItem();
}
