/*
 * Lists the wares of the bag's store in rows and buys the selected one, 1 or 100 at a time. The
 * selection is kept as a type id rather than a row, so it can be applied again after
 * updateBagShopPanel has rebuilt the list. A tap on a row changes only the present selection,
 * while SelectOneBagShopPanelItem also changes the remembered one, to which each rebuild returns.
 */
#include "items/bag/bag_shop_panel.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/cell/goods_item.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/store/store_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

// The index ties the amount to the widget "btn_0" or "btn_1" and to string 356 or 357.
constexpr int kCountOfButton[] = {1, 100};

constexpr int kFirstButtonString = 356;
constexpr int kNotEnoughGoldString = 2671;
constexpr int kBagFullString = 20113;
constexpr int kNothingChosenString = 20116;

constexpr int kPriceColor = 1026;
constexpr Color kNameColor{255, 250, 192};
constexpr float kFontSize = 20;
constexpr float kIconX = 57;
constexpr float kCoinX = 116;
constexpr float kTextX = 156;

void describe(Widget& row, std::string_view name, int unitPrice) {
    // In a row 100 high the name lies at 70 and the price at 35.
    const float nameY = 0.7f * row.height();
    const float priceY = 0.35f * row.height();
    row.add<Text>(name, kFontSize, kNameColor)->place({kTextX, nameY}, kLeft);
    row.add<Image>(uiImage("public_ui/p_m_coin"))->place({kCoinX, priceY}, kLeft);
    row.add<Text>(std::to_string(unitPrice), kFontSize, ColorMgr::Inst()->GetColor(kPriceColor))
        ->place({kTextX, priceY}, kLeft);
}

}  // namespace

bool BagShopPanel::init() {
    for (int i = 0; i < std::ssize(kCountOfButton); ++i) {
        Widget* button = layout().get(numbered("btn_", i));
        setCaption(*button, tr(kFirstButtonString + i));
        button->onTap([this, i] { buy(kCountOfButton[i]); });
    }
    list_ = layout().get<ListView>("list_view");
    return true;
}

void BagShopPanel::updateBagShopPanel() {
    list_->clearItems();
    // The entries point to frames inside the rows just removed, so they have to go with them.
    entries_.clear();
    for (const auto& [typeId, ware] : StoreMgr::Inst()->bagStore()) addEntry(typeId, ware.unitPrice());
    // If the remembered type isn't in the list, no frame is shown, and buy asks for a choice.
    selectOneItem(rememberedType_);
}

void BagShopPanel::addEntry(int typeId, int unitPrice) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    // A ware unknown to the item table gets neither row nor entry, so it can't be bought here.
    if (!type) return;
    Image* row = list_->pushItem(make<Image>(uiImage("layers_ui/bag_layer/bag_shop_item_bg")));
    row->onTap([this, typeId] { selectOneItem(typeId); });
    describe(*row, type->name, unitPrice);

    GoodsItem* cell = GoodsItem::createIn(*row, typeId);
    cell->setX(kIconX);
    cell->getGoodsIcon()->onTap(
        [typeId] { ItemInfoMgr::Inst()->CreateItemInfoLayer(typeId, ItemViewSource::MarketList, 0, true); });

    // Its visibility isn't set here: selectOneItem does that for all rows once the list is
    // complete.
    auto* frame = row->add<Image>(uiImage("layers_ui/bag_layer/bag_shop_item_selected"));
    frame->setPosition(row->size().center());
    entries_[typeId] = {frame, unitPrice, type->name};
}

void BagShopPanel::SelectOneBagShopPanelItem(int typeId) {
    rememberedType_ = typeId;
    selectOneItem(typeId);
}

void BagShopPanel::selectOneItem(int typeId) {
    selectedType_ = typeId;
    for (const auto& [entryType, entry] : entries_) entry.selectionFrame->setVisible(entryType == typeId);
}

void BagShopPanel::buy(int count) const {
    // The first check that fails shows its hint and ends the purchase before a request is made.
    if (BagMgr::Inst()->IsBagFull()) return showHint(tr(kBagFullString));
    const BagShopItemUI* entry = findOrNull(entries_, selectedType_);
    if (!entry) return showHint(tr(kNothingChosenString));
    // Multiplied in 64 bits: 100 pieces at 30,000,000 cost 3,000,000,000, more than a 32-bit int
    // holds.
    if (PlayerPropertyMgr::Inst()->GetSample()->gold < int64_t{count} * entry->unitPrice)
        return showHint(tr(kNotEnoughGoldString));
    StoreMgr::Inst()->buyItem(store::kBagStore, count, entry->name);
}
