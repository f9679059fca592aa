// The server's item messages, as changes of playerItemController's lists.
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/records/player_item_protocol.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/storage/storage_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/settings/assisitant_setting_mgr.h"

using namespace player_items;

namespace {

// Bounds the messages with a single record and the worn list; the messages with many bag items may
// run to netMessage::kMaxBody.
constexpr size_t kMaxRecordBody = 4095;

constexpr int kCannotDiscardString = 20105;
constexpr int kCannotUseString = 20112;

// The server reports what these did in words of its own.
constexpr int kBlessingOil = 44;
constexpr int kGreaterBlessingOil = 1095;
// Put back after an answer to a use, so that a later change of count is not taken for another use.
constexpr int kNothingInUse = -1;

// For the records that do not pass through AddBagItem, which makes the same correction itself.
ItemRecord atLeastOne(ItemRecord item) {
    if (item.count == 0) item.count = 1;
    return item;
}

void reportOneUsed(int typeId) {
    MessageMgr::Inst()->ShowCostItem(typeId, 1);
    AssisitantSettingMgr::inst()->UpdateHpMpRecoverItem();
}

}  // namespace

playerItemController::playerItemController() : NetMgr(routes()) {}

std::vector<NetMgr::Route> playerItemController::routes() {
    return {
        forwarded({kAddItem, &playerItemController::handle_MSG_SC_PLAYER_ADD_ITEM}),
        forwarded({kBagList, &playerItemController::handle_MSG_SC_PLAYER_ITEM_DATA}),
        forwarded({kDeleteItem, &playerItemController::handle_MSG_SC_PLAYER_DEL_ITEM}),
        forwarded({kUpdateItem, &playerItemController::handle_MSG_SC_PLAYER_UPDATE_ONE_ITEM}),
        forwarded({kAddItems, &playerItemController::handle_MSG_SC_PLAYER_ADD_MANY_ITEMS}),
        forwarded({kDeleteItems, &playerItemController::handle_MSG_SC_PLAYER_BATCH_DEL_ITEM}),
        forwarded({kDiscarded, &playerItemController::handle_MSG_SC_MAP_ITEM_DISCARD_SUCC}),
        forwarded({kDiscardFailed, &playerItemController::handle_MSG_SC_MAP_ITEM_DISCARD_FAILED}),
        forwarded({kWornList, &playerItemController::handle_MSG_SC_PLAYER_EQUIP_INFO}),
        forwarded({kUsedUp, &playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_END}),
        forwarded({kUseFailed, &playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_END_FAIL}),
        forwarded({kAutoTakeOn, &playerItemController::handle_MSG_SC_PLAYER_AUTO_TAKE_ON}),
        forwarded({kCountChanged, &playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_NUM}),
    };
}

int playerItemController::handle_MSG_SC_PLAYER_ADD_ITEM(const netMessage& message) {
    if (!message.boundedText(kMaxRecordBody, base::TextEnd::BodyEnd)) return kBadBody;
    AddBagItem(parseItemRecord(message.body()));
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_ITEM_DATA(const netMessage& message) {
    if (!message.boundedText(netMessage::kMaxBody, base::TextEnd::BodyEnd)) return kBadBody;
    // The list replaces the whole bag, so its items are stored directly and not announced as
    // gains. The slot marks, the window and the room flag follow once, after the last item is in.
    ClearBagData();
    for (const Item& item : parseItemRecords(message.body())) bag_[item.itemId] = atLeastOne(item);
    BagMgr::Inst()->InitBagMark();
    BagMgr::Inst()->InitBagLayer();
    updateRoomFlag();
    // No single item stands for this change, so the event carries kNoItem.
    MessageCenterMgr::Inst()->HindleItemEvent(kNoItem);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_DEL_ITEM(const netMessage& message) {
    const int itemId = message.param1();
    // The message does not say which list is meant, and the bag goes first. While a piece that is
    // being put on stands in both, its removal takes the bag's record and leaves the worn one. An
    // id in neither list changes nothing.
    bag_.contains(itemId) ? SubBagItem(itemId) : SubEquipItem(itemId);
    updateRoomFlag();
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_UPDATE_ONE_ITEM(const netMessage& message) {
    if (!message.boundedText(kMaxRecordBody, base::TextEnd::BodyEnd)) return kBadBody;
    Item update = parseItemRecord(message.body());
    const bool isWorn = worn_.contains(update.itemId);
    // A copy in removed_ alone does not count as having the item, though the loop below updates
    // such a copy along with the others.
    if (!isWorn && !bag_.contains(update.itemId)) {
        base::logInfo("msgID:203,can not find item!");
        return kNotMine;
    }
    for (ItemList* list : {&worn_, &bag_, &removed_}) {
        Item* stored = findOrNull(*list, update.itemId);
        if (!stored) continue;
        // The parsed record is unplaced, so each list's own position is put back before the record
        // is overwritten. A piece worn in slot 6 that still lies in bag slot 30 keeps 6 in one
        // list and 30 in the other.
        update.position = stored->position;
        *stored = update;
    }
    ReinforceMgr::Inst()->UpdateOneItemItemLevel(update.itemId, isWorn, update.reinforceLevel);
    BagMgr::Inst()->OperatorBagLayer(ItemChange::Level, update.itemId, update.reinforceLevel);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_ADD_MANY_ITEMS(const netMessage& message) {
    if (!message.boundedText(netMessage::kMaxBody, base::TextEnd::BodyEnd)) return kNotMine;
    // These add to the bag instead of replacing it, so each goes through AddBagItem and is
    // announced and placed like a single arrival.
    for (const Item& item : parseItemRecords(message.body())) AddBagItem(item);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_BATCH_DEL_ITEM(const netMessage& message) {
    const auto itemIds = parseRemovedIds(message);
    if (!itemIds) return kNotMine;
    BagItemDeleteBat(*itemIds);
    // Once after the batch, because BagItemDeleteBat does not do it.
    updateRoomFlag();
    return kConsumed;
}

int playerItemController::handle_MSG_SC_MAP_ITEM_DISCARD_SUCC(const netMessage& message) {
    // The item id is in Recog here, while the delete message has it in Param1.
    SubBagItem(message.recog());
    return kConsumed;
}

int playerItemController::handle_MSG_SC_MAP_ITEM_DISCARD_FAILED(const netMessage&) {
    showHint(tr(kCannotDiscardString));
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_EQUIP_INFO(const netMessage& message) {
    if (!message.boundedText(kMaxRecordBody, base::TextEnd::BodyEnd)) return kBadBody;
    // The worn list is replaced without AddEquipItem, so the dolls are not told of the single
    // pieces.
    ClearEquipData();
    for (Item& item : parseWornRecords(message.body())) {
        // A place holds one piece, whatever count the record carries.
        item.count = 1;
        worn_[item.itemId] = item;
    }
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_AUTO_TAKE_ON(const netMessage& message) {
    if (!message.boundedText(kMaxRecordBody, base::TextEnd::BodyEnd)) return kBadBody;
    Item item = atLeastOne(parseItemRecord(message.body()));
    // A lone record has no slot text before it as in the worn list, so the slot comes in Param1.
    // It must be set before AddEquipItem, which hands it to the dolls.
    item.position = message.param1();
    AddEquipItem(item);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_END(const netMessage& message) {
    auto* player = PlayerPropertyMgr::Inst();
    // Looked up before SubBagItem erases the record. Only equipment leaves a copy behind, so for a
    // potion the lookup would give -1 afterwards.
    const int typeId = Id2TypeId(message.recog());
    SubBagItem(message.recog());
    // The test goes by the type marked as in use, the report by the type of the item that left.
    if (player->getCurUsingItemType() != kBlessingOil) reportOneUsed(typeId);
    player->setCurUsingItemType(kNothingInUse);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_END_FAIL(const netMessage&) {
    auto* player = PlayerPropertyMgr::Inst();
    const int typeId = player->getCurUsingItemType();
    // No hint for the two oils, nor when no item was marked as in use.
    if (typeId != kBlessingOil && typeId != kGreaterBlessingOil && typeId != kNothingInUse) {
        showHint(tr(kCannotUseString));
    }
    player->setCurUsingItemType(kNothingInUse);
    return kConsumed;
}

int playerItemController::handle_MSG_SC_PLAYER_USE_ITEM_NUM(const netMessage& message) {
    const int itemId = message.recog();
    const int count = message.param1();
    // Param2 tells the warehouse from the bag. A warehouse count returns early, so it neither
    // announces a gain nor ends a use in progress.
    if (const bool inWarehouse = message.param2() != 0; inWarehouse) {
        // Stored before the window is told, so that both agree; the window is told even when the
        // warehouse lacks the item.
        if (Item* stored = StorageMgr::Inst()->findItem(itemId)) stored->count = count;
        StorageMgr::Inst()->OperatorStorageLayer(ItemChange::Count, ItemStore::Warehouse, itemId, count);
        return kConsumed;
    }

    ChangeBagItemNum(itemId, count);
    auto* player = PlayerPropertyMgr::Inst();
    // Counts also change without a use, so one is reported only while an item is marked as in use.
    // A stack going from 10 to 9 then reports one used, and ChangeBagItemNum announces nothing,
    // its gain being -1.
    if (player->getCurUsingItemType() != kNothingInUse) {
        // ChangeBagItemNum leaves the record in the bag even at a count of 0, so its type can
        // still be found.
        reportOneUsed(Id2TypeId(itemId));
        player->setCurUsingItemType(kNothingInUse);
    }
    return kConsumed;
}
