/*
 * Draws the list that StoreMgr holds under the page's tag as a grid of cloned rows, and the
 * selected ware in a detail area with a count and a total. A row's place in the grid is its index
 * in the list, and taps, selection and later updates all go by that index. Selecting a ware resets
 * the count and redraws the details. Because StoreMgr can replace the list while old rows are
 * still on screen, the details, the total and the purchase go through selectedEntry, which checks
 * that row and list still agree.
 */
#include "shop/store/shop_item_panel.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/button_slider.h"
#include "common/widgets/multi_line_color_text.h"
#include "items/cell/goods_item.h"
#include "shop/store/store_mgr.h"
#include "shop/vip/vip_mgr.h"

using namespace engine;
using store::StoreItem;

namespace {

constexpr int kRemainingString = 358;
constexpr int kMostAtOnce = 999;
constexpr int kEndTimeString = 366;
constexpr int kCostString = 20514;
constexpr int kFundsString = 20515;

constexpr int kColumns = 2;
constexpr int kLines = 4;
constexpr int kRowsPerPage = kColumns * kLines;
constexpr float kScreenHeight = 640;
// This comes to 1.6 across and 0.16 down, and makes the left margin 7.2.
constexpr Vec2 kGap{0.0025f * kScreenHeight, 0.00025f * kScreenHeight};
constexpr float kLeftMargin = 4.5f * kGap.x;
constexpr float kDotsBelowPages = 20;

constexpr int kDescriptionFontSize = 18;
constexpr Color kDescriptionColor{241, 217, 143};
constexpr Color kSecondDescriptionColor{140, 255, 0};
constexpr std::string_view kParagraphGap = "\n   ";
constexpr std::string_view kNoDescription = "0";

// A cell in the place of a marker.
GoodsItem* addCellAt(Widget& marker) {
    marker.setVisible(false);
    GoodsItem* cell = marker.parent()->addChild(GoodsItem::create());
    cell->setPosition(marker.position());
    cell->addLookItemInfoEvent();
    return cell;
}

// Rows and the detail area name these parts alike.
void showWare(Widget& area, GoodsItem& cell, const StoreItem* entry) {
    // Null both without an entry and for an item that the table lacks. In the second case the cell
    // and the name are emptied but the price still shows, as it needs only the entry.
    const auto* type = entry ? ItemDataMgr::Inst()->FindItemDataByID(entry->itemId) : nullptr;
    type ? cell.setGoodsId(type->typeId) : cell.clearGoods();
    area.get<Text>("name")->setText(type ? type->name : "");
    area.get<Text>("price")->setText(entry ? std::to_string(entry->unitPrice()) : "");
}

}  // namespace

std::string limitMarkImage(const StoreItem& entry) {
    if (!entry.isLimited()) return {};
    // Tested before the kind of limit, so that the sold-out mark replaces either limit mark.
    if (entry.isSoldOut()) return uiImage("layers_ui/store_layer/store_soldout");
    return uiImage(entry.limitType == store::kPersonalLimit ? "layers_ui/store_layer/store_personal_limit"
                                                            : "layers_ui/store_layer/store_all_limit");
}

bool ShopItemPanel::init() {
    pages_ = layout().get<PageView>("page_view");
    rowModel_ = layout().get("item");
    rowModel_->setVisible(false);
    description_ = layout().get<ListView>("desc_list");
    shownCell_ = addCellAt(*layout().get("show_item"));
    addCountSlider();

    layout().get<Text>("cost_desc")->setText(tr(kCostString));
    layout().get<Text>("have_desc")->setText(tr(kFundsString));
    Widget* buy = layout().get("buy_btn");
    setCaption(*buy, tr(buyString_));
    buy->onTap([this] { BuyBtnCallBack(); });
    layout().get("recharge_btn")->onTap([] { goToRecharge(); });
    UpdateMoney();
    return true;
}

void ShopItemPanel::addCountSlider() {
    Widget* marker = layout().get("slider_pos");
    marker->setVisible(false);
    slider_ = addCountInput(*marker->parent(), marker->position(), [this](int count) {
        count_ = count;
        UpdateTotalCost();
    });
}

void ShopItemPanel::UpdateItems() {
    const auto& entries = StoreMgr::Inst()->list(shopTag_);
    // Rounds up: 17 entries give (17 + 7) / 8 = 3 pages, and an empty list gives 0.
    const int pageCount = static_cast<int>(entries.size() + kRowsPerPage - 1) / kRowsPerPage;
    const Size row = rowModel_->size();
    const Vec2 firstCenter(kLeftMargin + row.width / 2, pages_->height() - kGap.y - row.height / 2);
    grid_.build(*pages_, {kColumns, kLines, firstCenter, Vec2(row.width, row.height) + kGap}, pageCount);
    grid_.dots().buildBelow(*pages_, pageCount, pages_->position().y - kDotsBelowPages);

    // The rows hold bare pointers and own nothing. Clearing them first also makes addRow, which
    // numbers a row by the size of rows_, start again at 0.
    rows_.clear();
    for (const StoreItem& entry : entries) {
        addRow();
        InitOneItem(rows_.back(), entry);
    }
    // A refresh keeps the selection while its index still exists: index 9 stays in a list of 12
    // but becomes 0 in a list of 5. The page is worked out afterwards, since this call may change
    // selected_; index 9 is on page 1, counted from 0.
    SelectedOneItem(selected_ < std::ssize(rows_) ? selected_ : 0);
    grid_.showPage(selected_ / kRowsPerPage);
}

void ShopItemPanel::addRow() {
    const auto index = static_cast<int>(rows_.size());
    const auto row = rowModel_->clone<Widget>();
    row->setVisible(true);
    row->setTag(index);
    row->onTap([this, index] { SelectedOneItem(index); });
    grid_.place(row, index);
    rows_.push_back({row.get(), addCellAt(*row->get("item_bg"))});
}

void ShopItemPanel::InitOneItem(const Row& row, const StoreItem& entry) {
    showWare(*row.widget, *row.cell, &entry);
    auto* mark = row.widget->get<Image>("flag_img");
    mark->setVisible(entry.isLimited());
    if (entry.isLimited()) mark->setImage(limitMarkImage(entry));
}

void ShopItemPanel::UpdateOneItemByIndex(int index) {
    const StoreItem* entry = StoreMgr::Inst()->itemAt(shopTag_, index);
    // itemAt answers an index out of range with the first entry, so a non-null result does not
    // prove that the row exists.
    if (entry && index >= 0 && index < std::ssize(rows_)) InitOneItem(rows_[index], *entry);
}

void ShopItemPanel::SelectedOneItem(int index) {
    // Set before the updates below, which find the entry through selected_.
    selected_ = index;
    for (const Row& row : rows_) row.widget->get("selected")->setVisible(row.widget->tag() == index);
    count_ = 1;
    UpdateTotalCost();
    UpdateShowItem();
}

const StoreItem* ShopItemPanel::selectedEntry() const {
    const StoreItem* entry = StoreMgr::Inst()->itemAt(shopTag_, selected_);
    // After a fetch the list may hold other wares than the rows, and itemAt may have put the first
    // entry in the place of a missing one. With row 5 selected and only 3 entries left, entry 0 is
    // compared with the ware in row 5 and is normally turned down, so the player cannot buy
    // something other than what is shown.
    const bool isShown =
        entry && selected_ < std::ssize(rows_) && rows_[selected_].cell->typeId() == entry->itemId;
    return isShown ? entry : nullptr;
}

void ShopItemPanel::UpdateTotalCost() {
    slider_->setValue(count_);
    const StoreItem* entry = selectedEntry();
    layout().get<Text>("cost_value")->setText(entry ? std::to_string(entry->totalPrice(count_)) : "");
}

void ShopItemPanel::UpdateMoney() {
    layout().get<Text>("have_value")->setText(std::to_string(funds()));
}

void ShopItemPanel::UpdateShowItem() {
    const StoreItem* entry = selectedEntry();
    showWare(layout(), *shownCell_, entry);

    description_->clearItems();
    if (const auto* type = entry ? ItemDataMgr::Inst()->FindItemDataByID(entry->itemId) : nullptr) {
        showDescription(type->description, kDescriptionColor);
        showDescription(type->secondDescription, kSecondDescriptionColor);
    }

    const bool isLimited = entry && entry->isLimited();
    // No more can be bought than are left.
    const int most = isLimited ? entry->mostToBuy() : kMostAtOnce;
    slider_->setMaxValue(most);
    // This also runs when the server changes a limit, so a count chosen earlier may now be too
    // high. With a count of 10 and 3 left to buy, it drops to 3 and the total is drawn again; a
    // lower count stays as chosen.
    if (count_ > most) {
        count_ = most;
        UpdateTotalCost();
    }
    auto* remaining = layout().get<Text>("remain");
    auto* endTime = layout().get<Text>("end_time");
    remaining->setVisible(isLimited);
    endTime->setVisible(isLimited);
    // entry may be null from here up, but not below, where it is dereferenced.
    if (!isLimited) return;
    remaining->setText(tr(kRemainingString, entry->remainNum));
    endTime->setText(tr(kEndTimeString, entry->endTime));
}

void ShopItemPanel::showDescription(std::string_view text, Color color) {
    if (text == kNoDescription) return;
    const std::string paragraph = std::string(text).append(kParagraphGap);
    for (const auto& line :
         MultiLineColorText::AnalyStr(paragraph, description_->width(), kDescriptionFontSize, color))
        description_->pushItem(line);
}

void ShopItemPanel::BuyBtnCallBack() {
    const StoreItem* entry = selectedEntry();
    // A tap does nothing while the list is empty or no longer matches the selected row.
    if (!entry) return;
    if (funds() < entry->totalPrice(count_)) return onShortfall();
    StoreMgr::Inst()->BuyItem(shopTag_, count_, *entry);
}

void ShopItemPanel::goToRecharge() {
    VipMgr::Inst()->CreateVipLayer(VipMgr::kRechargeTab);
}
