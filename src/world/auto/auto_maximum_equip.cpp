/*
 * Goes through the equipment slots in order and asks to put on the highest scoring bag item that
 * fits each one, sending one request at a time. OptimaizeEquippment starts a run and sends the
 * first request, and each later call of NextEquippment sends one more. The loading state is set
 * only once a request has gone out, and is lifted by the call that finds no slot left to improve.
 */
#include "world/auto/auto_maximum_equip.h"

#include <array>

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/records/player_item_controller.h"
#include "items/records/wearable.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kNothingBetterString = 20104;
constexpr int kNoItem = -1;
// Each slot's group, named by its first slot: armrings come in pairs, and so do rings.
constexpr std::array kGroupOfSlot{0, 1, 2, 3, 4, 4, 6, 6, 8};

int scoreOf(const ItemDataMgr::ItemInfo& type) {
    const auto job = static_cast<size_t>(PlayerPropertyMgr::Inst()->GetSample()->job);
    // A job outside the attack table scores with a default Range instead of reading past its end;
    // a negative job turns into a huge index and takes the same way.
    const auto attack = job < type.attack.size() ? type.attack[job] : ItemDataMgr::Range();
    return type.defence.low + type.defence.high + type.magicDefence.low + type.magicDefence.high +
           attack.low + attack.high;
}

}  // namespace

autoMaximumEquip* autoMaximumEquip::Inst() {
    return base::singleton<autoMaximumEquip>();
}

void autoMaximumEquip::OptimaizeEquippment() {
    if (running_) return;
    nextSlot_ = 0;
    chosen_.clear();
    running_ = improveNextSlot();
    if (running_) {
        LoadingMgr::Inst()->SetLoading();
    } else {
        showHint(tr(kNothingBetterString));
    }
}

void autoMaximumEquip::NextEquippment() {
    if (!running_) return;
    running_ = improveNextSlot();
    if (!running_) LoadingMgr::Inst()->DidLoading();
}

bool autoMaximumEquip::improveNextSlot() {
    while (nextSlot_ < std::ssize(kGroupOfSlot)) {
        const int slot = nextSlot_++;
        const int itemId = betterItemFor(slot);
        if (itemId == kNoItem) continue;
        // Slots 4 and 5 share group 4, so without this note the armring just sent for slot 4 could
        // be chosen again for slot 5.
        chosen_.insert(itemId);
        PlayerPropertyMgr::Inst()->TakeOnEquip(itemId, {}, slot, true);
        return true;
    }
    return false;
}

int autoMaximumEquip::betterItemFor(int slot) const {
    const auto* items = playerItemController::Inst();
    const auto* worn = ItemDataMgr::Inst()->FindItemDataByID(items->Id2TypeId(items->GetEquipIdByPos(slot)));
    int best = kNoItem;
    // An empty slot starts at -1, so even an item that scores 0 fills it. A worn item is replaced
    // only by a strictly higher score.
    int bestScore = worn ? scoreOf(*worn) : -1;
    for (const auto& [itemId, item] : items->bagItems()) {
        const auto* type = ItemDataMgr::Inst()->FindItemDataByID(item.typeId);
        if (!type || chosen_.contains(itemId) || !playerMayWear(*type) || scoreOf(*type) <= bestScore)
            continue;
        if (items->TypeId2Pos(item.typeId, false) != kGroupOfSlot[static_cast<size_t>(slot)]) continue;
        best = itemId;
        bestScore = scoreOf(*type);
    }
    return best;
}
