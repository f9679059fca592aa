// PlayerPropertyMgr's requests about items, and the answers to them.
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/player/player_protocol.h"

using namespace player_protocol;

namespace {

constexpr int kLevelTooLowString = 20100;
constexpr int kWrongSexString = 20101;
constexpr int kWrongJobString = 20102;
constexpr int kCannotTakeOffString = 20113;

// The answers carry the player's look word in Recog.
int clothOf(const netMessage& answer) {
    // The top byte of the word: 0x05000300 gives 5 here, while weaponOf takes the second lowest
    // byte and gives 3.
    return answer.recog() >> 24;
}

int weaponOf(const netMessage& answer) {
    return static_cast<uint8_t>(answer.recog() >> 8);
}

// Always false, so that mayWear can show the hint and refuse in one return statement.
bool refuse(int stringId) {
    showHint(tr(stringId));
    return false;
}

}  // namespace

void PlayerPropertyMgr::UseItem(int itemId, std::string_view body) {
    SendMsg({.id = kUseItem, .recog = itemId, .body = body});
    setCurUsingItemType(playerItemController::Inst()->Id2TypeId(itemId));
}

void PlayerPropertyMgr::ItemDiscard(int itemId, std::string_view body) {
    SendMsg({.id = kDiscardItem, .recog = itemId, .body = body});
}

int PlayerPropertyMgr::TakeOnEquip(int itemId, std::string_view body, int slot, bool force) {
    // The handlers take the item from pendingTakeOn_, not from the answer, so only one request may
    // be under way. A second call sends nothing, yet also returns 1.
    if (pendingTakeOn_) return 1;
    const int typeId = playerItemController::Inst()->Id2TypeId(itemId);
    if (slot == -1) slot = playerItemController::Inst()->TypeId2Pos(typeId, true);
    if (!force && !mayWear(typeId)) return 0;

    pendingTakeOn_ = {itemId, slot};
    SendMsg({.id = kTakeOn, .recog = itemId, .param1 = slot, .body = body});
    return 1;
}

bool PlayerPropertyMgr::mayWear(int typeId) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    // An unknown type is refused without a hint; the refusals below show one, and the first that
    // applies ends the check.
    if (!type) return false;
    if (type->sex != ItemDataMgr::kAnySex && type->sex != GetRoleSex()) return refuse(kWrongSexString);
    if (type->requiredJob() != ItemDataMgr::kAnyJob && type->requiredJob() != sample_.job)
        return refuse(kWrongJobString);
    // Compared as unsigned, a negative required level becomes huge and is refused: -1 turns into
    // 4294967295.
    if (static_cast<unsigned>(sample_.level) < static_cast<unsigned>(type->requiredLevel()))
        return refuse(kLevelTooLowString);
    return true;
}

int PlayerPropertyMgr::TakeOffEquip(int itemId, std::string_view body) {
    if (pendingTakeOff_) return 1;
    // The slot sent comes from the item's own record; without one nothing is sent.
    const auto* item = playerItemController::Inst()->GetEquipDataById(itemId);
    if (!item) return 0;

    pendingTakeOff_ = itemId;
    SendMsg({.id = kTakeOff, .recog = itemId, .param1 = item->position, .body = body});
    return 1;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_ON_SUCCESS(const netMessage& message) {
    if (!pendingTakeOn_) return kConsumed;
    const auto [itemId, slot] = *pendingTakeOn_;
    auto* items = playerItemController::Inst();
    // The piece worn so far must leave the slot for the bag before the new one takes it; -1 means
    // the slot is empty.
    if (const int worn = items->GetEquipIdByPos(slot); worn != -1) {
        items->Equip2Bag(worn, slot, clothOf(message), weaponOf(message), false);
    }
    items->Bag2Equip(itemId, slot, clothOf(message), weaponOf(message), false);
    ReinforceMgr::Inst()->UpdateEvolutionBagPanel();
    pendingTakeOn_.reset();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_ON_FAIL(const netMessage&) {
    // TakeOnEquip moves nothing before the answer, so dropping the request is enough, and a new
    // one can be sent.
    pendingTakeOn_.reset();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_OFF_SUCCESS(const netMessage& message) {
    auto* items = playerItemController::Inst();
    // Emptied first, so that the next take-off can be sent even when the item is no longer found.
    const auto itemId = std::exchange(pendingTakeOff_, std::nullopt);
    const auto* item = itemId ? items->GetEquipDataById(*itemId) : nullptr;
    if (!item) return kNotMine;
    items->Equip2Bag(*itemId, item->position, clothOf(message), weaponOf(message), false);
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_OFF_FAIL(const netMessage&) {
    pendingTakeOff_.reset();
    showHint(tr(kCannotTakeOffString));
    return kConsumed;
}
