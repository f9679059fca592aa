/*
 * Carries out the item buttons of the action menu. actOnItem passes simple actions straight to the
 * manager concerned, while the helpers above it first look the item up and check whether the
 * action applies. Lookups go by the id of the single item; the rules shared by its kind come from
 * the item table through typeOf. Since the item may have left the bag while the menu was open, the
 * helpers that need its record look it up afresh and stop quietly if it is gone.
 */
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/storage/storage_mgr.h"
#include "shop/market/market_mgr.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/menu/menu_actions.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kBoundString = 20114;
constexpr int kNotForSaleString = 20115;
constexpr int kTooFewToSplitString = 50800;
constexpr int kNotUsableString = 50801;

// The item table's rules of use.
enum UseRule { kInBatches = 1, kSingly = 2, kMaterial = 3, kToken = 4, kLoudspeaker = 5 };

constexpr int kGrowingMode = 46;
constexpr int kGoldenHornSubType = 47;

// Goes from the item's own id to its type id and from there to the table row. The result can be
// null, and callers test it.
const ItemDataMgr::ItemInfo* typeOf(int itemId) {
    return ItemDataMgr::Inst()->FindItemDataByID(playerItemController::Inst()->Id2TypeId(itemId));
}

void playSound(gameAudioController::PlayerSound sound) {
    gameAudioController::Inst()->PlayPlayerSound(sound);
}

void processStack(int itemId, ItemBatchProcessMgr::Mode mode) {
    ItemBatchProcessMgr::Inst()->CreateLayer(itemId, mode, ItemBatchProcessMgr::Scope::ThisStack);
}

// The item's type decides what using it means. An item without a table row, or one no longer in
// the bag, is not used.
void use(int itemId) {
    const auto* type = typeOf(itemId);
    if (!type) return;
    const bool soundsWhenUsed = type->typeIndex == 27 || type->typeIndex == 28;
    if (soundsWhenUsed) playSound(gameAudioController::kUseItem);
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    if (!item) return;

    switch (type->useRule) {
        case kInBatches:
            // A stack opens the batch window so that the player can choose an amount; a single
            // item is used directly.
            if (item->count > 1) processStack(itemId, ItemBatchProcessMgr::Mode::Use);
            if (item->count == 1) PlayerPropertyMgr::Inst()->UseItem(itemId);
            break;
        case kSingly:
            PlayerPropertyMgr::Inst()->UseItem(itemId);
            break;
        case kMaterial:
        // These kinds have a use button like other bag items, so the tap is answered with a hint
        // instead of silence.
        case kToken:
            showHint(tr(kNotUsableString));
            break;
        case kLoudspeaker:
            ChatMgr::Inst()->CreateChatTrumpetLayer(type->subType == kGoldenHornSubType ? 2 : 1);
            break;
        default:
            break;
    }
}

void decompose(int itemId) {
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    if (!item) return;
    // A single item cannot be split, so the window opens from a count of 2 upwards.
    if (item->count < 2) return showHint(tr(kTooFewToSplitString));
    processStack(itemId, ItemBatchProcessMgr::Mode::Decompose);
}

// How the reinforcement window is told which list holds the item.
int listCodeOf(int itemId) {
    constexpr int kWornList = 7, kBagList = 8;
    // The worn equipment is asked first, and whatever is not found there is reported as a bag
    // item.
    return playerItemController::Inst()->GetEquipDataById(itemId) ? kWornList : kBagList;
}

// The window is created before the item is handed to it, and the item goes along with the code of
// its list. inherit follows the same steps on another tab.
void reinforce(int itemId) {
    constexpr int kDefaultTab = -1;
    ReinforceMgr::Inst()->CreateReinforceLayer(kDefaultTab);
    ReinforceMgr::Inst()->SetPreReinfoceItem(itemId, listCodeOf(itemId));
}

void inherit(int itemId) {
    constexpr int kInheritTab = 1;
    ReinforceMgr::Inst()->CreateReinforceLayer(kInheritTab);
    ReinforceMgr::Inst()->SetPreInheritItem(itemId, listCodeOf(itemId));
}

// Clears the current window away before the link goes into the chat input. The item can come from
// the bag or from the worn equipment, since kShowInChat appears in menus for both, so both are
// searched. If neither has it, the link is still made, with reinforce level 0.
void shareEquip(const MenuTarget& target) {
    UINode::Inst()->CloseUILayer(UINode::Inst()->getCurrentUILayerType(), true);
    mainItemMgr::Inst()->ChangeMenuVisible();
    auto* items = playerItemController::Inst();
    const ItemRecord* item = items->findBagItem(target.id);
    if (!item) item = items->GetEquipDataById(target.id);
    ChatMgr::Inst()->inserEquipToChat(chat::itemLinkTag(target.name, item ? item->reinforceLevel : 0),
                                      target.id);
}

// Refusals come first, so neither the market nor the price dialog opens for an item that cannot be
// sold. A missing item ends quietly; a bound one and one of the excluded mode each get their own
// hint.
void sellOnMarket(int itemId) {
    constexpr int kOwnSalesTab = 1;
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    if (!item) return;
    if (item->bound) return showHint(tr(kBoundString));
    // An item without a table row passes this check, as there is no mode to compare.
    if (const auto* type = typeOf(itemId); type && type->stdMode == kGrowingMode)
        return showHint(tr(kNotForSaleString));

    MarketMgr::Inst()->CreateMarketLayer();
    MarketMgr::Inst()->SetLayerTag(kOwnSalesTab);
    auto* hints = HintMgr::Inst();
    // The size of the stack is the upper limit of the dialog's slider.
    hints->setSliderMaximum(item->count);
    hints->ShowHint(HintKind::TwoNumbers, "");
    // The lambda keeps the item id itself, so choosing another menu target while the dialog is
    // open does not change what is sold. Events other than Confirm send nothing.
    hints->addHintEventListener([itemId](HintEventType event, int, int price) {
        if (event == HintEventType::Confirm) MarketMgr::Inst()->SaleItem(itemId, price);
    });
}

}  // namespace

void actOnItem(int buttonId, const MenuTarget& item) {
    switch (buttonId) {
        using enum FuncBtnMgr::ButtonId;
        case kStore:
            StorageMgr::Inst()->StorageStoreItem(item.id, item.name);
            break;
        case kPickOut:
            StorageMgr::Inst()->StoragePickOut(item.id, item.name);
            break;
        case kWear:
            playSound(gameAudioController::kWear);
            PlayerPropertyMgr::Inst()->TakeOnEquip(item.id, item.name);
            break;
        case kTakeOff:
            playSound(gameAudioController::kWear);
            PlayerPropertyMgr::Inst()->TakeOffEquip(item.id, item.name);
            break;
        case kUse:
            use(item.id);
            break;
        case kReinforce:
            reinforce(item.id);
            break;
        case kInherit:
            inherit(item.id);
            break;
        case kShowInChat:
            shareEquip(item);
            break;
        // Some market menus use kSellEquip for plain items too, so both buttons share one path
        // that works for either.
        case kSellEquip:
        case kSellItem:
            sellOnMarket(item.id);
            break;
        case kDecompose:
            decompose(item.id);
            break;
        case kBuyEntry:
            MarketMgr::Inst()->RequestBuyItem(item.id);
            break;
        case kWithdrawSale:
            MarketMgr::Inst()->CancelItem(item.id);
            break;
        default:
            break;
    }
}
