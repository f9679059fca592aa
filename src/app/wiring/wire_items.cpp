/*
 * Connects the item managers to the world's steps and answers what the item table and the hint
 * boxes ask about the player's items. The answers are lambdas set at wiring time, yet each looks
 * up its manager when it is called, so it reports the state of that moment.
 */
#include "app/states/world_steps.h"
#include "app/wiring/wiring.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "hud/main/main_public_panel_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/character/role_layer_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/select/item_select_mgr.h"
#include "items/storage/storage_mgr.h"
#include "items/synthesis/synthesis_mgr.h"
#include "world/player/player_property_mgr.h"

namespace app {
namespace {

void wireItemTable() {
    ItemDataMgr::sources().bagItemLevel = [](int itemId, bool special) {
        const auto* item = playerItemController::Inst()->findBagItem(itemId);
        // An item that isn't in the bag counts as level 0, so the caller needs no separate case
        // for it.
        if (!item) return 0;
        return special ? item->specialLevel : item->reinforceLevel;
    };
    ItemDataMgr::sources().reinforceBonus = [](int level, int kind) {
        const auto* data = ReinforceMgr::Inst()->GetOneUpDataByLevel(level, kind);
        // A level and kind without data give six zeros rather than an error.
        return data ? data->bonus : std::array<int16_t, 6>{};
    };
}

void wireEquipmentOffers() {
    HintMgr::Hooks& hooks = HintMgr::Inst()->hooks;
    hooks.bagItemType = [](int itemId) -> std::optional<int> {
        const auto* items = playerItemController::Inst();
        // A worn item gives nothing, which keeps it apart from any type id the lookup returns.
        if (items->wornItems().contains(itemId)) return std::nullopt;
        return items->Id2TypeId(itemId);
    };
    // Joins the search's bool and its out-parameter in one optional: the slot is passed on only
    // when the search succeeds.
    hooks.betterEquipSlot = [](int itemId) {
        int slot = kNoEquipSlot;
        const bool better = playerItemController::Inst()->FindApporpriateEquipPos(itemId, slot);
        return better ? std::optional(slot) : std::nullopt;
    };
    hooks.isOfferingEquip = [] {
        return MainPublicPanelMgr::Inst()->shownPanel() == MainPublicPanelMgr::kTakeOn;
    };
    hooks.offerEquip = [](const std::string& name, int itemId, int slot) {
        // SetDesc takes the slot before the item id, the reverse of the hook. Both are ints, so
        // the compiler would not notice a swap.
        MainPublicPanelMgr::Inst()->SetDesc(name, slot, itemId);
    };
    hooks.playerLevel = [] { return PlayerPropertyMgr::Inst()->GetSample()->level; };
}

}  // namespace

void wireItems(WorldSteps& steps) {
    wireItemTable();
    wireEquipmentOffers();
    steps.handOver<BagMgr>(Enter::BagMgr);
    steps.cleanUp<BagMgr>(Leave::BagMgr);
    steps.handOver<StorageMgr>(Enter::StorageMgr);
    steps.handOver<RoleLayerMgr>(Enter::RoleLayerMgr);
    steps.handOver<ItemBatchProcessMgr>(Enter::ItemBatchProcessMgr);
    steps.handOver<SynthesisMgr>(Enter::SynthesisMgr);
    steps.handOver<ItemSelectMgr>(Enter::ItemSelectMgr);
    steps.cleanUp<playerItemController>(Leave::playerItemController);
}

}  // namespace app
