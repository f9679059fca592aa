/*
 * Shows the prizes held by `TreasureMgr` on a paged grid. Opening has the manager clear its list,
 * draws the empty state and then requests the bag. When the prizes are there, `UpdateItem` throws
 * away the old cells and draws the whole list again, so the window keeps no prize data of its own.
 * The move button only passes the tap to the manager.
 */
#include "shop/treasure/treasure_bag_layer.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/scene/sprite.h"
#include "items/cell/goods_item.h"
#include "shop/treasure/treasure_mgr.h"

using namespace engine;

namespace {

constexpr int kTitleString = 20517;
constexpr int kMoveString = 20511;
constexpr int kPages = 6;
constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr int kDimmedOpacity = 100;
constexpr float kDotsBelowPages = 18;
// Margins and gaps are fractions of the screen's height.
constexpr float kScreenHeight = 640;

}  // namespace

bool TreasureBagLayer::init() {
    Widget* root = addLayout(*this, "treasure_bag_layer");
    if (!root) return false;
    Widget* panel = root->get("panel");
    panel->get<Text>("title")->setText(tr(kTitleString));
    panel->get("close_btn")->onTap([] { TreasureMgr::inst()->CloseTreasureBagLayer(); });
    count_ = panel->get<Text>("txt_num");
    moveButton_ = panel->get("tobag");
    setCaption(*moveButton_, tr(kMoveString));
    moveButton_->onTap([] { TreasureMgr::inst()->emptyIntoBag(); });

    auto* pages = panel->get<PageView>("pageview");
    const std::string slotImage = uiImage("public_ui/p_grid_bg");
    // The sprite is made just to measure the slot image, so the layout follows the picture's size.
    const Size slot = make<Sprite>(slotImage)->size();
    // Positions are slot centres, with y counted up from the bottom of the page. For a slot of 80
    // by 80, x is 28.8 + 40 = 68.8, the first row lies 52.8 below the top, and the step is 86.4 by
    // 92.8.
    const Vec2 firstCenter(0.045f * kScreenHeight + slot.width / 2,
                           pages->height() - (0.02f * kScreenHeight + slot.height / 2));
    const Vec2 step(slot.width + 0.01f * kScreenHeight, slot.height + 0.02f * kScreenHeight);
    grid_.build(*pages, {kColumns, kRows, firstCenter, step, slotImage}, kPages);
    grid_.dots().buildBelow(*pages, kPages, pages->position().y - kDotsBelowPages);

    // Clearing comes before the button update, so old prizes are neither counted nor movable while
    // the answer is awaited.
    TreasureMgr::inst()->ClearTreasureBag();
    UpdateFuncBtnState();
    TreasureMgr::inst()->requestBag();
    return true;
}

void TreasureBagLayer::UpdateItem() {
    LoadingMgr::Inst()->DidLoading();
    ClearItem();
    const auto& items = TreasureMgr::inst()->bagItems();
    for (int place = 0; place < std::ssize(items); ++place)
        initOneItem(items[place].typeId, items[place].count, items[place].bound, place);
    UpdateFuncBtnState();
}

// A prize of unknown type or beyond the last slot is skipped. Its place stays empty and the later
// prizes keep theirs, since the place is the index in the manager's list.
void TreasureBagLayer::initOneItem(int typeId, int count, bool bound, int place) {
    if (!ItemDataMgr::Inst()->FindItemDataByID(typeId) || place >= grid_.slotCount()) return;
    const auto cell = GoodsItem::create(typeId);
    cell->addLookItemInfoEvent(ItemViewSource::TypeOnly, 0, false);
    cell->setGoodsNum(count, false);
    cell->setGoodsLock(bound);
    if (grid_.place(cell, place)) cells_[place] = cell.get();
}

// The cells leave the scene before the map is emptied, because its plain pointers are the only way
// here to reach them.
void TreasureBagLayer::ClearItem() {
    for (const auto& [place, cell] : cells_) cell->removeFromParent();
    cells_.clear();
}

// The count comes from the manager, not from the cells drawn, so a skipped prize does not change
// it here. The manager is also told whether the bag holds anything.
void TreasureBagLayer::UpdateFuncBtnState() {
    const int count = TreasureMgr::inst()->GetTreasureBagItemNum();
    const bool hasThings = count >= 1;
    moveButton_->setEnabled(hasThings);
    moveButton_->setOpacity(hasThings ? 255 : kDimmedOpacity);
    count_->setText(fmt::format("{}/{}", count, treasure::kBagPlaces));
    TreasureMgr::inst()->SetBagHaveThing(hasThings);
}
