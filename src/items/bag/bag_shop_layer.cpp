/*
 * Lists the bag's equipment on two tabs, lets the player select pieces by quality or one by one,
 * adds up what the selection is worth and sends it off to be sold. UpdateBagShopLayer rebuilds the
 * whole list when the window opens, when the protect box changes and when BagMgr passes on a
 * change to the bag. A rebuild or a change of tab drops what was chosen by hand and selects by the
 * boxes again. Selection, sums and sale work on the current tab alone, through shownEntries.
 */
#include "items/bag/bag_shop_layer.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/bag/grid_measures.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/records/wearable.h"
#include "items/tooltips/item_info_mgr.h"
#include "net/codec.h"

using namespace engine;

namespace {

using ItemInfo = ItemDataMgr::ItemInfo;

constexpr int kFirstCaptionString = 430;
constexpr int kCaptionCount = 9;
constexpr int kSellString = 439;
constexpr int kFirstTabString = 445;
constexpr int kNothingSelectedString = 454;
constexpr int kConfirmPreciousString = 455;

constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr Vec2 kMargin{0.045f, 0.02f};
constexpr Vec2 kGap{0.01f, 0.02f};
constexpr float kDotsBelowGrid = 20;

constexpr int kLowestQuality = 1;
constexpr int kLowestPreciousQuality = 3;

// Each text widget is paired with the field it adds up, so a further sum takes one more pair here
// and a widget of that name in the layout.
constexpr std::pair<std::string_view, int ItemInfo::*> kSums[] = {{"money", &ItemInfo::price},
                                                                  {"crystal", &ItemInfo::crystalValue},
                                                                  {"v_shenqi", &ItemInfo::artifactValue},
                                                                  {"v_zhizhun", &ItemInfo::supremeValue}};

// Whatever the level it needs: the player may grow into it.
bool isUpgrade(const ItemRecord& item, const ItemInfo& type) {
    // The gain must be above zero: a piece that is merely as good as the one worn is no upgrade
    // and stays listed for sale.
    return suitsPlayer(type) &&
           playerItemController::Inst()->gainByWearing(item.typeId, item.reinforceLevel) > 0;
}

}  // namespace

void BagShopLayer::ShopItem::select(bool on) {
    selected = on;
    cell->setGoodsSelected(on);
    // The frame alone is easily mistaken for the glow of a fine piece.
    cell->setIsGet(on);
}

bool BagShopLayer::init() {
    Widget* root = addLayout(*this, "bag_shop_layer");
    if (!root) return false;
    body_ = root->get("sell_bg");
    body_->get("close_btn")->onTap([] { BagMgr::Inst()->CloseBagShopLayer(); });
    Widget* sell = body_->get("sell_btn");
    setCaption(*sell, tr(kSellString));
    sell->onTap([this] { SellItem(); });
    for (int i = 0; i < kCaptionCount; ++i)
        body_->get<Text>(numbered("desc_", i))->setText(tr(kFirstCaptionString + i));

    buildTabs();
    buildCheckBoxes();
    // Needs the boxes built above, and makes a tab current before the list is filled, since
    // shownEntries goes by the current tab.
    setLayerType(kOrdinaryTab);
    UpdateBagShopLayer();
    return true;
}

void BagShopLayer::buildTabs() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto* view = body_->get<PageView>(numbered("page_view_", tab));
        tabs_.addPair(*body_, "tag_btn_", view, tr(kFirstTabString + tab));
        const auto [firstCenter, step] = gridSpacing(view->height(), kMargin, kGap);
        // Three pages of 8 by 3 slots give each tab 72 places.
        grids_[tab].build(*view, {kColumns, kRows, firstCenter, step, slotImage()}, kGridPages);
        // One row of dots serves both tabs.
        view->onPageTurn([this](int page) { dots_.select(page); });
        if (tab == kOrdinaryTab) dots_.buildBelow(*view, kGridPages, view->position().y - kDotsBelowGrid);
    }
    tabs_.onTap([this](int tab) { setLayerType(tab); });
}

void BagShopLayer::buildCheckBoxes() {
    // "check_0" to "check_4" stand for the qualities 1 to 5; the next one, "check_5", is the
    // protect box.
    for (int i = 0; i < kQualityCount; ++i) {
        qualityBoxes_[i] = body_->get<CheckBox>(numbered("check_", i));
        qualityBoxes_[i]->onChange(
            [this, i](bool checked) { checkBoxCallBack(kLowestQuality + i, checked); });
    }
    protectBox_ = body_->get<CheckBox>(numbered("check_", kQualityCount));
    protectBox_->setChecked(false);
    // This box decides what is listed, not what is selected, so the list has to be rebuilt.
    protectBox_->onChange([this](bool) { UpdateBagShopLayer(); });
}

void BagShopLayer::setLayerType(int tab) {
    tabs_.select(tab);
    grids_[tab].showPage(0);
    dots_.select(0);
    for (CheckBox* box : qualityBoxes_) box->setChecked(box == qualityBoxes_.front());
    // Comes last, as it reads both the current tab and the boxes just reset to the lowest quality
    // alone.
    selectByBoxes();
}

void BagShopLayer::UpdateBagShopLayer() {
    ClearItem();
    // The records are pointed to only during this call; an entry copies what it needs from them,
    // because the bag may change while the window is open.
    std::vector<std::pair<const ItemRecord*, const ItemInfo*>> listed;
    for (const auto& [itemId, item] : playerItemController::Inst()->bagItems()) {
        const ItemInfo* type = ItemDataMgr::Inst()->FindItemDataByID(item.typeId);
        if (!type || !type->isEquipment() || (protectBox_->isChecked() && isUpgrade(item, *type))) continue;
        listed.emplace_back(&item, type);
    }
    // Puts the lowest quality on the first page. The sort is stable, so pieces of equal quality
    // keep the bag's order.
    std::ranges::stable_sort(listed, {}, [](const auto& entry) { return entry.second->quality; });
    for (const auto& [item, type] : listed) addEntry(*item, *type);
    selectByBoxes();
}

void BagShopLayer::ClearItem() {
    for (Entries& entries : entries_) {
        // The entries hold plain pointers, so the cells must leave the scene before the entries
        // are dropped.
        for (const auto& [itemId, entry] : entries) entry.cell->removeFromParent();
        entries.clear();
    }
}

void BagShopLayer::addEntry(const ItemRecord& item, const ItemInfo& type) {
    const Tab tab = ItemDataMgr::JudgeIsNobleEquip(type.typeIndex) ? kNobleTab : kOrdinaryTab;
    const auto cell = GoodsItem::create();
    // The number of entries is the next free place, which holds because an entry is stored only
    // once its cell has been placed. A piece that finds no place isn't listed.
    if (!grids_[tab].place(cell, static_cast<int>(entries_[tab].size()))) return;
    // Copied for the handlers below, which run when the record may no longer be in the bag.
    const int itemId = item.itemId;
    cell->showRecord(item);
    cell->setTag(itemId);
    const auto inspect = [itemId, typeId = item.typeId] {
        ItemInfoMgr::Inst()->CreateEquipInfoLayer(typeId, ItemViewSource::SellWindow, itemId, true);
    };
    onTapOrHold(*cell->getGoodsIcon(),
                {.slack = kPressSlack, .onTap = [this, itemId] { toggle(itemId); }, .onHold = inspect});
    entries_[tab][itemId] = {.cell = cell.get(), .type = &type, .reinforced = item.reinforceLevel > 0};
}

void BagShopLayer::selectByBoxes() {
    for (auto& [itemId, entry] : shownEntries()) {
        // Quality 1 belongs to box 0 and quality 5 to box 4. Quality 0 gives -1 and quality 6
        // gives 5, which have no box, so the range is tested before the index is used and such
        // pieces stay unselected.
        const int box = entry.type->quality - kLowestQuality;
        entry.select(!entry.reinforced && box >= 0 && box < kQualityCount && qualityBoxes_[box]->isChecked());
    }
    UpdateMoney();
}

// Changes only the pieces of one quality, so choices made by hand among the others survive, unlike
// in selectByBoxes.
void BagShopLayer::checkBoxCallBack(int quality, bool checked) {
    for (auto& [itemId, entry] : shownEntries()) {
        // A box never selects what has been reinforced, but it does let go of it.
        if (entry.type->quality == quality && !(checked && entry.reinforced)) entry.select(checked);
    }
    UpdateMoney();
}

void BagShopLayer::toggle(int itemId) {
    if (ShopItem* entry = findOrNull(shownEntries(), itemId)) entry->select(!entry->selected);
    UpdateMoney();
}

void BagShopLayer::UpdateMoney() {
    for (const auto& [textName, value] : kSums) {
        // Wider than int, since a full tab can exceed it: 72 pieces worth 30,000,000 each make
        // 2,160,000,000.
        int64_t sum = 0;
        for (const auto& [itemId, entry] : shownEntries()) sum += entry.selected ? entry.type->*value : 0;
        body_->get<Text>(textName)->setText(std::to_string(sum));
    }
}

void BagShopLayer::SellItem() {
    std::vector<int> itemIds;
    bool precious = false;
    for (const auto& [itemId, entry] : shownEntries()) {
        if (!entry.selected) continue;
        itemIds.push_back(itemId);
        // One reinforced piece, or one of quality 3 or above, is enough for the whole sale to need
        // a confirmation.
        precious = precious || entry.reinforced || entry.type->quality >= kLowestPreciousQuality;
    }
    if (itemIds.empty()) return showHint(tr(kNothingSelectedString));

    // The ids 12, 15 and 20 are joined to "12/15/20" and then encoded. The body is made now and
    // kept in the handler, so the player confirms exactly what was selected at the tap, even if
    // the list is rebuilt in the meantime.
    const auto send = [body = Encode6BitBuf(fmt::to_string(fmt::join(itemIds, "/")))] {
        BagMgr::Inst()->Send_MSG_CS_BAG_SELL_ITEM(body);
    };
    precious ? askToConfirm(tr(kConfirmPreciousString), guarded(send)) : send();
}
