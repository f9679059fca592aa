/*
 * Holds the bag window, the sell window and the marks of the bag's slots, and passes changes of
 * items, money and level on to the panels that show them. An item change goes to the character
 * window's manager first, then to the bag window if it is shown, and then to the sell window. The
 * server's answers arrive through the handler table given to NetMgr in the constructor. The answer
 * to an arrange request leads to a new layout of the bag, for which the marks are cleared first.
 */
#include "items/bag/bag_mgr.h"

#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/bag/bag_layer.h"
#include "items/bag/bag_main_panel.h"
#include "items/bag/bag_protocol.h"
#include "items/bag/bag_shop_layer.h"
#include "items/bag/bag_shop_panel.h"
#include "items/bag/grid_measures.h"
#include "items/character/role_equip_panel.h"
#include "items/character/role_layer_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_storage_panel.h"
#include "net/net_client.h"

using namespace bag;

namespace {

constexpr int kNothingArranged = 1;
// The results 0 to -3 have this text and the three after it.
constexpr int kSoldString = 450;
constexpr int kLastSellResult = -3;
constexpr int kSellWindowZ = 3;

}  // namespace

BagMgr* BagMgr::Inst() {
    return base::singleton<BagMgr>();
}

BagMgr::BagMgr()
    : NetMgr({
          {kSold, &BagMgr::handle_MSG_SC_SELL_ITEM_RESPONSE},
          {kArranged, &BagMgr::handle_MSG_CS_BAG_ITEM_ARRANGE_RESPONSE},
          forwarded({kSuperEquipShown, &BagMgr::handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE}),
      }),
      marks_(playerItemController::kBagSlots) {}

void BagMgr::CreateBagLayer() {
    // A window kept from an earlier opening has missed the changes made while it was hidden, so it
    // is reloaded before it is shown.
    if (window_) window_->LoadData();
    if (BagLayer* window = window_.openCached(UILayerType::Bag)) window->SetLayerType(kEquipmentTab);
}

void BagMgr::CloseBagLayer() {
    if (window_.isShown()) window_.close();
}

void BagMgr::SetBagLayerType(int tab) {
    if (window_.isShown()) window_->SetLayerType(tab);
}

void BagMgr::CreateBagShopLayer() {
    sellWindow_.openIn(*UINode::Inst(), kSellWindowZ);
}

void BagMgr::CloseBagShopLayer() {
    sellWindow_.close();
}

void BagMgr::UpdateBagShopLayer() {
    if (sellWindow_) sellWindow_->UpdateBagShopLayer();
}

// Taking off and putting on go to the equipment panel, where the value is the slot; everything
// else goes to the grid, where it is the new count or level.
void BagMgr::OperatorBagLayer(ItemChange change, int itemId, int value, int bodyLook, int weaponLook) {
    // Told before the test below, so the character window hears of the change even while the bag
    // window is hidden.
    RoleLayerMgr::Inst()->OperatorRoleBagLayer(change, itemId, value);
    if (!window_.isShown()) return;
    if (change == ItemChange::TakeOff) {
        window_->doll().SubOneEquip(value, bodyLook, weaponLook);
    } else if (change == ItemChange::TakeOn) {
        window_->doll().AddOneEquip(itemId, value, bodyLook, weaponLook);
    } else {
        window_->grid().follow(change, itemId, value);
    }
    // Rebuilds the sell window's list if there is one, which also sets its selection back to what
    // the quality boxes ask for.
    UpdateBagShopLayer();
}

void BagMgr::OperatorBagLayer(ItemChange change, std::span<const int> itemIds) {
    RoleLayerMgr::Inst()->OperatorRoleBagLayer(change, itemIds);
    if (!window_.isShown()) return;
    // The grid acts only on a batch of removals, and refreshes its counter once for the whole
    // batch.
    window_->grid().ItemProcessBat(itemIds, change);
    UpdateBagShopLayer();
}

void BagMgr::OperatorBagStorageLayer(ItemChange change, int itemId, int value) {
    // A change of level stops here; the other kinds reach the warehouse tab.
    if (window_.isShown() && change != ItemChange::Level) window_->warehouse().follow(change, itemId, value);
}

void BagMgr::InitBagLayer() {
    // The grids of the bag and character windows share these marks, and filling a grid enters its
    // records in them. They are therefore cleared once, ahead of both layouts.
    InitBagMark();
    if (window_.isShown()) window_->grid().initItem();
    RoleLayerMgr::Inst()->InitRoleBagLayer();
}

void BagMgr::UpdateMoney() {
    if (window_.isShown()) window_->grid().UpdateMoney();
}

void BagMgr::UpdateLevel() {
    if (window_.isShown()) window_->doll().UpdateLevel();
}

void BagMgr::updateBagShopPanel() {
    if (window_.isShown()) window_->store().updateBagShopPanel();
}

void BagMgr::SelectOneBagShopPanelItem(int typeId) {
    if (window_.isShown()) window_->store().SelectOneBagShopPanelItem(typeId);
}

void BagMgr::updateBagSroragePanel() {
    if (window_.isShown()) window_->warehouse().LoadData();
}

bool BagMgr::IsBagFull() const {
    // More records than slots also count as full.
    return playerItemController::Inst()->bagItems().size() >= playerItemController::kBagSlots;
}

int BagMgr::ItemType2UseType(int typeIndex) {
    return ItemDataMgr::ItemType2UseType(typeIndex);
}

engine::Vec2 BagMgr::getEquipExPos() const {
    const engine::Size slot = slotSize();
    // In a slot picture 100 by 100 the corner lies at (8, 85).
    return {0.08f * slot.width, 0.85f * slot.height};
}

void BagMgr::InitBagMark() {
    marks_.clear();
}

void BagMgr::clearSlotMark(int slot) {
    marks_.release(slot);
}

void BagMgr::Cleanup() {
    InitBagMark();
}

void BagMgr::Send_MSG_CS_BAG_ITEM_ARRANGE_REQUIRE() {
    // Without a connection the request is dropped with a log line, and the caller isn't told.
    if (!connection()) return base::logInfo("_netClient is NULL!!");
    // The one request that goes without the session number.
    connection()->SendNetMessage(netMessage(kArrange, 0, 0, 0, 0, 0));
}

void BagMgr::Send_MSG_CS_BAG_SELL_ITEM(std::string_view body) {
    SendMsg({.id = kSell, .body = body});
}

int BagMgr::handle_MSG_SC_SELL_ITEM_RESPONSE(const netMessage& message) {
    const int result = message.recog();
    // The result is zero or negative, and subtracting it picks the text: 0 gives string 450 and -3
    // gives 453. Other results show no hint.
    if (result <= 0 && result >= kLastSellResult) showHint(tr(kSoldString - result));
    return kConsumed;
}

int BagMgr::handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE(const netMessage&) {
    if (window_.isShown()) window_->UpdateSuperEquipVisible();
    return kConsumed;
}

int BagMgr::handle_MSG_CS_BAG_ITEM_ARRANGE_RESPONSE(const netMessage& message) {
    if (message.recog() == kNothingArranged) {
        base::logInfo("data changed !");
    } else {
        // The positions come first, because the layout puts each cell where its record's position
        // says.
        playerItemController::Inst()->InitBagItemPos();
        InitBagLayer();
    }
    return kConsumed;
}
