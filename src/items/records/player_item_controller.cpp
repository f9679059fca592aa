/*
 * Changes the player's bag and worn lists and passes each change on to the windows, the market and
 * the notices. Besides the two current lists, removed_ lets a late answer to putting a piece on
 * still find its record, and takenOff_ lets AddBagItem tell a returning piece from a gain.
 * Removals and additions mostly change the list before the windows are told, but Bag2Equip and
 * Equip2Bag tell them of the removal while the record is still in place.
 */
#include "items/records/player_item_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/character/role_layer_mgr.h"
#include "items/records/wearable.h"
#include "items/storage/storage_mgr.h"
#include "platform/crash_log.h"
#include "shop/market/market_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "world/auto/auto_item_pick.h"

namespace {

int scoreOf(int typeId, int level) {
    return ItemDataMgr::Inst()->GetCalAttackValue(typeId, level);
}

// The storage window hears of bag changes too, and needs ItemStore::Bag to tell them from changes
// of the warehouse.
void tellGrids(ItemChange change, int itemId, int value = -1) {
    BagMgr::Inst()->OperatorBagLayer(change, itemId, value);
    StorageMgr::Inst()->OperatorStorageLayer(change, ItemStore::Bag, itemId, value);
}

void tellDolls(ItemChange change, int itemId, int slot, int bodyLook = kNoLook, int weaponLook = kNoLook) {
    RoleLayerMgr::Inst()->OperatorEquipLayer(change, itemId, slot, bodyLook, weaponLook);
    BagMgr::Inst()->OperatorBagLayer(change, itemId, slot, bodyLook, weaponLook);
}

}  // namespace

playerItemController* playerItemController::Inst() {
    return base::singleton<playerItemController>();
}

ItemRecord* playerItemController::findBagItem(int itemId) {
    return findOrNull(bag_, itemId);
}

const ItemRecord* playerItemController::FindBagItemByName(std::string_view name) const {
    // The map runs in order of item id, so of several items with this name the one with the lowest
    // id is found.
    for (const auto& [itemId, item] : bag_) {
        const auto* type = itemType(item.typeId);
        if (type && type->name == name) return &item;
    }
    return nullptr;
}

const ItemRecord* playerItemController::GetEquipDataById(int itemId) const {
    return findOrNull(worn_, itemId);
}

const ItemRecord* playerItemController::wornAt(int slot) const {
    for (const auto& [itemId, item] : worn_) {
        if (item.position == slot) return &item;
    }
    return nullptr;
}

// The bag goes first: the copy in removed_ is not dropped when a piece comes back through
// AddBagItem, and may be older.
const ItemRecord* playerItemController::inBagOrRemoved(int itemId) const {
    const Item* item = findOrNull(bag_, itemId);
    return item ? item : findOrNull(removed_, itemId);
}

int playerItemController::GetEquipIdByPos(int slot) const {
    const Item* item = wornAt(slot);
    return item ? item->itemId : kNoItem;
}

int playerItemController::Id2TypeId(int itemId) const {
    const Item* item = GetEquipDataById(itemId);
    if (!item) item = inBagOrRemoved(itemId);
    return item ? item->typeId : -1;
}

int playerItemController::GetBagItemCountByTypeID(int typeId) const {
    // Summed in 64 bits and then clamped, since the counts are as the server sent them and several
    // stacks could overflow an int.
    int64_t sum = 0;
    for (const auto& [itemId, item] : bag_) {
        if (item.typeId == typeId) sum += item.count;
    }
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// Relies on the second slot of each pair being numbered one above the first. With rings scoring 50
// in slot 6 and 40 in slot 7, the smart answer is 7; on equal scores it is the first slot, 6.
int playerItemController::TypeId2Pos(int typeId, bool smart) const {
    const int slot = RoleLayerMgr::ItemType2EquipType(ItemDataMgr::Inst()->TypeID2Type(typeId));
    const bool paired = slot == kLeftArmringSlot || slot == kLeftRingSlot || slot == kFirstArtifactSlot;
    if (!smart || !paired) return slot;

    const Item* first = wornAt(slot);
    const Item* second = wornAt(slot + 1);
    if (!first) return slot;
    if (!second) return slot + 1;
    const bool firstIsBetter =
        scoreOf(first->typeId, first->reinforceLevel) > scoreOf(second->typeId, second->reinforceLevel);
    return firstIsBetter ? slot + 1 : slot;
}

bool playerItemController::FindApporpriateEquipPos(int itemId, int& slot) const {
    slot = kNoEquipSlot;
    const Item* item = GetEquipDataById(itemId);
    if (!item) item = inBagOrRemoved(itemId);
    const auto* type = item ? itemType(item->typeId) : nullptr;
    if (!type || !type->isEquipment() || !playerMayWear(*type)) return false;
    const int wanted = TypeId2Pos(type->typeId, true);
    if (wanted == kNoEquipSlot) return false;

    const Item* worn = wornAt(wanted);
    // The slot stays -1 here as it does on failure, so a caller must go by the return value and
    // not by the slot.
    if (!worn) return true;
    // Both at their own levels: a stronger type at +0 may well be weaker than a reinforced piece.
    if (scoreOf(type->typeId, item->reinforceLevel) <= scoreOf(worn->typeId, worn->reinforceLevel))
        return false;
    slot = wanted;
    return true;
}

int playerItemController::gainByWearing(int typeId, int level) const {
    const Item* worn = wornAt(TypeId2Pos(typeId, true));
    // An empty place is passed as type -1 at level -1.
    return ItemDataMgr::Inst()->GetCalAttackValueIsDown(worn ? worn->typeId : -1, typeId,
                                                        worn ? worn->reinforceLevel : -1, level);
}

void playerItemController::InitBagItemPos() {
    for (auto& [itemId, item] : bag_) item.position = Item::kUnplaced;
}

void playerItemController::AddBagItem(Item item) {
    // A single piece may be sent with a count of 0, which would add nothing to
    // GetBagItemCountByTypeID and be announced as none.
    if (item.count == 0) item.count = 1;
    item.position = Item::kUnplaced;
    const int itemId = item.itemId;
    if (const Item* old = findBagItem(itemId)) {
        platform::crashLog(
            "playerItemController::AddBagItem",
            fmt::format("repeated itemId: {},  typeId: {}, {}", itemId, old->typeId, item.typeId));
        // It keeps its slot, which would otherwise stay taken for good.
        item.position = old->position;
    }
    bag_[itemId] = item;

    // Erasing the mark and testing it are one step, so a piece taken off comes back unannounced
    // once, and a later arrival of the same id counts as a gain again.
    if (takenOff_.erase(itemId) == 0) MessageMgr::Inst()->ShowGetBagItem(item.typeId, item.count);
    tellGrids(ItemChange::Add, itemId);
    MarketMgr::Inst()->AddBagItem(itemId);
    MessageCenterMgr::Inst()->HindleItemEvent(itemId);
    updateRoomFlag();
    HintMgr::Inst()->CreateAutoHintLayer(itemId);
}

bool playerItemController::takeOutOfBag(int itemId) {
    // The extracted node keeps the record alive, so its position and type can still be read after
    // the bag has lost it.
    const auto entry = bag_.extract(itemId);
    if (!entry) return false;
    const Item& item = entry.mapped();
    // An item that no grid has placed yet is at -1 and holds no slot mark.
    if (item.position >= 0 && item.position < kBagSlots) BagMgr::Inst()->clearSlotMark(item.position);
    if (const auto* type = itemType(item.typeId); type && type->isEquipment()) removed_[itemId] = item;
    return true;
}

void playerItemController::SubBagItem(int itemId) {
    if (!takeOutOfBag(itemId)) return;
    tellGrids(ItemChange::Remove, itemId);
    MarketMgr::Inst()->SubBagItem(itemId);
    MessageCenterMgr::Inst()->HindleItemEvent(itemId);
    updateRoomFlag();
}

// Tells the bag window once for the whole batch, where SubBagItem would tell it for each item. The
// room flag is left to the caller.
void playerItemController::BagItemDeleteBat(std::span<const int> itemIds) {
    for (const int itemId : itemIds) {
        if (takeOutOfBag(itemId)) MessageCenterMgr::Inst()->HindleItemEvent(itemId);
    }
    BagMgr::Inst()->OperatorBagLayer(ItemChange::Remove, itemIds);
}

void playerItemController::ChangeBagItemNum(int itemId, int count) {
    Item* item = findBagItem(itemId);
    if (!item) return;
    // The exchange stores the new count and returns the old one: going from 3 to 5 announces 2,
    // going from 5 to 3 announces nothing.
    const int64_t gain = int64_t{count} - std::exchange(item->count, count);
    if (gain > 0) MessageMgr::Inst()->ShowGetBagItem(item->typeId, static_cast<int>(gain));
    tellGrids(ItemChange::Count, itemId, count);
    MessageCenterMgr::Inst()->HindleItemEvent(itemId);
}

// A piece already in the list keeps its record, and the dolls are not told a second time.
void playerItemController::AddEquipItem(const Item& item) {
    if (worn_.try_emplace(item.itemId, item).second)
        tellDolls(ItemChange::TakeOn, item.itemId, item.position);
}

void playerItemController::SubEquipItem(int itemId) {
    if (const auto entry = worn_.extract(itemId))
        tellDolls(ItemChange::TakeOff, itemId, entry.mapped().position);
}

// With removeFromBag false the bag's record stays, and the item stands in both lists until its
// removal arrives as a message of its own.
void playerItemController::Bag2Equip(int itemId, int slot, int bodyLook, int weaponLook, bool removeFromBag) {
    const Item* found = inBagOrRemoved(itemId);
    if (!found) return;
    // Copied before the removal below, which erases the record that the pointer refers to.
    Item item = *found;
    if (removeFromBag) {
        tellGrids(ItemChange::Remove, itemId);
        takeOutOfBag(itemId);
        // takeOutOfBag has just put a copy of the piece there; it is worn now, so no later answer
        // needs that copy.
        removed_.erase(itemId);
    }
    item.position = slot;
    worn_[itemId] = std::move(item);
    tellDolls(ItemChange::TakeOn, itemId, slot, bodyLook, weaponLook);
}

// The dolls are told first, and even when the worn list lacks the item. With toBag the record
// moves over at once; without it only the id is remembered, and the record comes back through
// AddBagItem.
void playerItemController::Equip2Bag(int itemId, int slot, int bodyLook, int weaponLook, bool toBag) {
    tellDolls(ItemChange::TakeOff, itemId, slot, bodyLook, weaponLook);
    auto entry = worn_.extract(itemId);
    if (entry && !toBag) takenOff_.insert(itemId);
    if (!entry || !toBag) return;
    // A worn position is an EquipSlot, and would be taken for a bag slot: a belt's 8 would read as
    // slot 8 of the bag.
    entry.mapped().position = Item::kUnplaced;
    // If the bag already has this id, its own record stays and the one taken off is dropped.
    bag_.insert(std::move(entry));
    BagMgr::Inst()->OperatorBagLayer(ItemChange::Add, itemId);
}

void playerItemController::Bag2Storage(int itemId) {
    // The warehouse is given the record before SubBagItem takes it out of the bag.
    if (const Item* item = inBagOrRemoved(itemId)) StorageMgr::Inst()->AddStorageItem(*item);
    SubBagItem(itemId);
}

void playerItemController::Storage2Bag(int itemId) {
    // The bag gets it through the server's own message.
    if (StorageMgr::Inst()->findItem(itemId)) StorageMgr::Inst()->SubStorageItem(itemId);
}

void playerItemController::updateRoomFlag() {
    autoItemPick::Inst()->setBagHasRoom(!BagMgr::Inst()->IsBagFull());
}

// Clearing only the bag or the worn list, as a fresh list from the server does, leaves removed_
// and takenOff_ alone; this empties them too. No window is told.
void playerItemController::Cleanup() {
    removed_.clear();
    takenOff_.clear();
    ClearEquipData();
    ClearBagData();
}
