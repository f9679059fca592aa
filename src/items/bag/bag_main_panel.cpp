/*
 * Shows the bag's items in a paged grid, with the player's money and three buttons. ItemGridPanel
 * keeps the cells, working on the bag's records and BagMgr's slot marks; this class adds what a
 * press does, which item is selected and in which order the bag is laid out. init builds the grid
 * and fills it through initItem, which runs again when the bag is laid out anew. Arranging spans
 * two steps: the request sets a flag in StorageMgr, and the next initItem reads it.
 */
#include "items/bag/bag_main_panel.h"

#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/bag/bag_mgr.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/money/money_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

// The values number the widgets "btn_0" to "btn_2" and the captions from string 410 on, so a new
// button goes at the end.
enum ButtonIndex { kSellButton, kArrangeButton, kWealthButton };

constexpr int kFirstButtonString = 410;
constexpr float kArrangeRestSeconds = 15;
constexpr Vec2 kMargin{0.026f, 0.004f};
constexpr Vec2 kGap{0.01f, 0.004f};

void showWealth() {
    MoneyMgr::Inst()->createMoneyLayer();
    MoneyMgr::Inst()->UpdataLayer();
}

}  // namespace

BagMainPanel::BagMainPanel(Widget& layout)
    : ItemGridPanel(layout, playerItemController::Inst()->bagItems(), BagMgr::Inst()->slotMarks()) {}

bool BagMainPanel::init() {
    const auto button = [this](ButtonIndex index) {
        Widget* widget = layout().get(numbered("btn_", index));
        setCaption(*widget, tr(kFirstButtonString + index));
        return widget;
    };
    button(kSellButton)->onTap([] { BagMgr::Inst()->CreateBagShopLayer(); });
    button(kArrangeButton)->onTap([](Widget& sender) { arrange(sender); });
    button(kWealthButton)->onTap([] { showWealth(); });

    ingots_ = layout().get<Text>("value_0");
    gold_ = layout().get<Text>("value_1");
    auto* count = layout().get<Text>("value_count");
    buildGrid(*layout().get<PageView>("page_view"), kMargin, kGap, *count, count->position().y);
    // This comes last because it writes to the money labels, the grid and the counter set up
    // above.
    initItem();
    return true;
}

void BagMainPanel::initItem() {
    auto* storage = StorageMgr::Inst();
    rebuildCells(storage->getNeedSortBag() ? Order::SortKey : Order::ItemId);
    // The flag is used up by one layout; later ones go by item id until the next arrange request.
    storage->setNeedSortBag(false);
    UpdateMoney();
}

void BagMainPanel::UpdateMoney() {
    const PlayerSample* player = PlayerPropertyMgr::Inst()->GetSample();
    ingots_->setText(std::to_string(player->ingots));
    gold_->setText(std::to_string(player->gold));
}

void BagMainPanel::UpdateCount() {
    const size_t count = playerItemController::Inst()->bagItems().size();
    // The base class counts the cells drawn, this one the bag's records. A count above kBagSlots
    // is logged and the old text stays.
    if (count <= playerItemController::kBagSlots) return SetItemCountDesc(count);
    base::logInfo("--------- debug info : bag count error ! (from BagMainPanel) --------------");
}

void BagMainPanel::SetFuncType(int tab) {
    tab_ = tab;
    // The actions are chosen when they are bound, so cells already drawn would keep those of the
    // former tab.
    rebindCells();
}

PressActions BagMainPanel::actionsFor(int itemId, int typeId) {
    PressActions actions{
        .slack = kPressSlack,
        .onPress = [this, itemId] { select(itemId); },
        .onTap = [=] { ItemInfoMgr::Inst()->CreateInfoLayer(typeId, ItemViewSource::Bag, itemId, true); },
    };
    if (tab_ == BagMgr::kWarehouseTab) {
        // The info window has to move to the long press before the tap is replaced, or it would be
        // lost.
        actions.onHold = actions.onTap;
        actions.onTap = [=] { StorageMgr::Inst()->StorageStoreItem(itemId, nameOf(typeId)); };
    }
    return actions;
}

void BagMainPanel::select(int itemId) {
    // The former frame is taken off before the new one is put on, so pressing the same item twice
    // leaves it selected. An id without a cell, such as the initial -1 or an item that has left
    // the bag, is passed over.
    if (GoodsItem* former = cellOf(std::exchange(selectedId_, itemId))) former->setGoodsSelected(false);
    if (GoodsItem* cell = cellOf(itemId)) cell->setGoodsSelected(true);
}

void BagMainPanel::arrange(Widget& button) {
    BagMgr::Inst()->Send_MSG_CS_BAG_ITEM_ARRANGE_REQUIRE();
    // Set with the request, so that it is already there when the answer has the bag laid out.
    StorageMgr::Inst()->setNeedSortBag(true);
    rest(button, "pickup", kArrangeRestSeconds);
}
