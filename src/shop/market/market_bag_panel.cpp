/*
 * Shows the player's bag as a paged grid beside a list of the player's own market offers. init
 * builds the grid first and then fills it from the item controller. After that AddBagItem and
 * SubBagItem change single cells, with occupied_ marking the slots in use and cells_ linking each
 * item to its slot and widget. The offer list stays empty until UpdatePanelView is called, which
 * rebuilds it from MarketMgr.
 */
#include "shop/market/market_bag_panel.h"

#include <algorithm>
#include <cstdio>

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/market/market_mgr.h"

using namespace engine;

namespace {

constexpr int kOwnOffersString = 44;
constexpr int kBagString = 45;
constexpr int kNameColor = 1026;
constexpr int kDimmedOpacity = 64;

constexpr float kGapShare = 0.015f;
constexpr float kDotStepShare = 0.1f;
constexpr Vec2 kDotsShare{0.45f, 0.08f};
constexpr float kRowFontSize = 22;

std::string marketImage(std::string_view name) {
    return uiImage(std::string("layers_ui/market_layer/").append(name));
}

}  // namespace

bool MarketBagPanel::init() {
    offers_ = layout().get<ListView>("title_view");
    pages_ = layout().get<PageView>("list_view");
    layout().get<Text>("title_0")->setText(tr(kOwnOffersString));
    layout().get<Text>("title_1")->setText(tr(kBagString));
    InitBagView();
    InitBagItem();
    return true;
}

void MarketBagPanel::InitBagView() {
    const std::string slotImage = uiImage("public_ui/p_grid_bg");
    // This image is made only to measure the slot and is dropped at once.
    const Size cell = make<Image>(slotImage)->size();
    const Size view = pages_->size();
    const float gap = kGapShare * view.width;
    grid_.build(*pages_,
                {.columns = kColumns,
                 .rows = kRows,
                 .firstCenter = {cell.width + gap - cell.width / 2, view.height - cell.height / 2 - gap},
                 .step = {cell.width + gap, cell.height + gap},
                 .slotImage = slotImage},
                kPages);
    const float step = kDotStepShare * view.width;
    const Size panel = layout().size();
    grid_.dots().build(
        layout(), kPages,
        {kDotsShare.x * panel.width - static_cast<float>(kPages / 2) * step, kDotsShare.y * panel.height},
        step);
}

void MarketBagPanel::InitBagItem() {
    for (const auto& [itemId, item] : playerItemController::Inst()->bagItems()) {
        if (!itemType(item.typeId)) continue;
        // False means that no slot is free, so the remaining items would not fit either.
        if (!showItem(itemId, true)) break;
    }
}

bool MarketBagPanel::showItem(int itemId, bool withLevel) {
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    // An item that is gone or has no known type counts as handled. False is thus kept for a full
    // grid, which both callers rely on.
    if (!item || !itemType(item->typeId)) return true;
    // Takes the lowest free slot: when slots 0 to 2 are in use and 1 is given up, the next item
    // goes into 1.
    const auto free = std::ranges::find(occupied_, false);
    if (free == occupied_.end()) return false;
    const int slot = static_cast<int>(free - occupied_.begin());

    auto cell = GoodsItem::create(item->typeId);
    cell->setTag(itemId);
    if (withLevel && item->reinforceLevel > 0) cell->setReinforce(item->reinforceLevel);
    cell->addLookItemInfoEvent(ItemViewSource::MarketBag, itemId, true);
    grid_.place(cell, slot);
    occupied_[slot] = true;
    // cells_ holds a plain pointer, valid only as long as the grid keeps the widget. The slot's
    // mark and this entry must be set and cleared together.
    cells_.push_back({itemId, item->typeId, slot, cell.get()});
    return true;
}

void MarketBagPanel::AddBagItem(int itemId) {
    // The item must already be in the controller's bag, because showItem looks it up there and
    // otherwise shows nothing.
    if (!showItem(itemId, false)) std::puts("bag overflow!");
}

void MarketBagPanel::SubBagItem(int itemId) {
    // The search runs over the cells shown and not the bag, so it also works once the item's
    // record has been removed. The other cells keep their slots.
    const auto match = std::ranges::find(cells_, itemId, &Cell::itemId);
    if (match == cells_.end()) return;
    match->cell->removeFromParent();
    occupied_[match->slot] = false;
    // Erased last, since match is invalid afterwards.
    cells_.erase(match);
}

void MarketBagPanel::TouchListItemCallBack(int itemId) {
    const ItemRecord* item = MarketMgr::Inst()->FindOneItemByID(itemId);
    // The offer may have ended since the row was built, in which case the tap does nothing.
    if (item) ItemInfoMgr::Inst()->CreateInfoLayer(item->typeId, ItemViewSource::MarketOwnSale, itemId, true);
}

void MarketBagPanel::UpdatePanelView() {
    offers_->clearItems();
    for (const market::Offer& offer : MarketMgr::Inst()->ownOffers()) {
        auto row = make<Image>(marketImage("market_bag_item_bg"));
        row->setTag(offer.item.itemId);
        row->setTouchable(true);
        // The id is read from the row's tag. Capturing the offer by reference would leave it
        // dangling once MarketMgr's list changes.
        row->onTap([this](Widget& sender) { TouchListItemCallBack(sender.tag()); });
        const Size size = row->size();
        auto* frame = row->add<Image>(uiImage("public_ui/p_grid_bg1"));
        frame->setPosition({frame->width() / 2 + 8, size.height / 2});
        auto* icon = frame->add<Image>(itemIconPath(offer.type->icon));
        icon->setPosition(frame->size().center());
        icon->setOpacity(offer.dimmed ? kDimmedOpacity : 255);
        // With a frame 60 wide, its centre is at x = 38 and its right edge at 68, so the text
        // starts at 80 and leaves a gap of 12.
        const float textX = frame->width() + 20;
        auto* name = row->add<Text>(offer.type->name, kRowFontSize, ColorMgr::Inst()->GetColor(kNameColor));
        name->place({textX, size.height * 0.68f}, kLeft);
        auto* coin = row->add<Image>(uiImage("public_ui/p_yb_icon"));
        coin->place({textX, size.height * 0.3f}, kLeft);
        auto* price = row->add<Text>(std::to_string(offer.price), kRowFontSize);
        // The price follows the coin's actual width: a coin 20 wide at x = 80 puts it at 106.
        price->place({textX + coin->width() + 6, size.height * 0.3f}, kLeft);
        offers_->pushItem(row);
    }
}
