/*
 * Shows the bag's records as a paged grid with the player's gold and ingots, and turns taps into
 * requests to StorageMgr. A tap moves nothing by itself: the record changes place once the server
 * has answered. Sorting leaves a flag in StorageMgr, which the next initItem() reads to choose its
 * order.
 */
#include "items/storage/storage_main_panel.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kManageString = 20002;
constexpr int kSortString = 20003;
constexpr int kStopManagingString = 20004;

constexpr float kHoldSeconds = 1;
constexpr float kSortRestSeconds = 10;
constexpr Vec2 kMargin{0.028f, 0.016f};
constexpr Vec2 kGap{0.008f, 0.008f};

// The caption names what the next tap will do, so the mode is read again after the flip: once it
// is on, the button offers to stop.
void toggleManageMode(Widget& button) {
    auto* storage = StorageMgr::Inst();
    storage->setIsManageMode(!storage->getIsManageMode());
    setCaption(button, tr(storage->getIsManageMode() ? kStopManagingString : kManageString));
}

}  // namespace

StorageMainPanel::StorageMainPanel(Widget& layout)
    : ItemGridPanel(layout, playerItemController::Inst()->bagItems(), BagMgr::Inst()->slotMarks()) {}

bool StorageMainPanel::init() {
    Widget* manage = layout().get("storage_button_0");
    setCaption(*manage, tr(kManageString));
    manage->onTap([](Widget& sender) { toggleManageMode(sender); });
    manage->setVisible(false);
    Widget* sortButton = layout().get("storage_button_1");
    setCaption(*sortButton, tr(kSortString));
    sortButton->onTap([this](Widget& sender) { sort(sender); });

    Widget* dotsMarker = layout().get("Image_39");
    buildGrid(*layout().get<PageView>("PageView_31"), kMargin, kGap, *layout().get<Text>("Label_b"),
              dotsMarker->position().y);
    // Only its height was wanted, and buildGrid() has taken that by now.
    dotsMarker->removeFromParent();

    Widget* purse = layout().get("Image_27");
    // Both labels are needed before initItem(), whose UpdateMoney() writes to them.
    gold_ = purse->get<Text>("item_num_0");
    ingots_ = purse->get<Text>("item_num_1");
    initItem();
    return true;
}

void StorageMainPanel::initItem() {
    auto* storage = StorageMgr::Inst();
    // The flag is read before it is cleared, so one sort request orders a single rebuild by type,
    // and later ones go by item id again.
    rebuildCells(storage->getNeedSortBag() ? Order::TypeId : Order::ItemId);
    storage->setNeedSortBag(false);
    UpdateMoney();
}

void StorageMainPanel::UpdateMoney() {
    const PlayerSample* player = PlayerPropertyMgr::Inst()->GetSample();
    gold_->setText(std::to_string(player->gold));
    ingots_->setText(std::to_string(player->ingots));
}

PressActions StorageMainPanel::actionsFor(int itemId, int typeId) {
    return {
        .holdSeconds = kHoldSeconds,
        .onTap = [=] { StorageMgr::Inst()->StorageStoreItem(itemId, nameOf(typeId)); },
        .onHold = [=] { ItemInfoMgr::Inst()->CreateInfoLayer(typeId, ItemViewSource::Bag, itemId, true); }};
}

void StorageMainPanel::sort(Widget& button) {
    StorageMgr::Inst()->requestSort();
    // The button rests for 10 seconds, so that the lists are not asked for again at once.
    rest(button, "storage_bag_pickup_schedule_key", kSortRestSeconds);
    ClearItem();
}
