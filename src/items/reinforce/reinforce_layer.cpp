/*
 * Builds the window of four tabs beside a paged grid of the player's equipment, and passes taps
 * and results on to the tab panels. Two sets of icons share the grid, one for evolution and one
 * for the other tabs, each split into worn and bag lists; SetItemTag shows the one list that fits
 * the current tab. Pressing an icon stores its item in the touched fields, from which a tap hands
 * it to ReinforceMgr and a hold opens its details. The inherit and refining panels may be null, so
 * calls to them are guarded.
 */
#include "items/reinforce/reinforce_layer.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "engine/ui/page_view.h"
#include "hud/unlocks/unlock_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_evolution_panel.h"
#include "items/reinforce/reinforce_inherit_panel.h"
#include "items/reinforce/reinforce_main_panel.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/reinforce/reinforce_shenlu_panel.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kTabCount = 4;
// The tab number is added, so tab 3 takes string 1303. The list captions count up from 1050 in the
// same way.
constexpr int kFirstTabString = 1300;
constexpr int kFirstListString = 1050;
constexpr float kTabFontSize = 25;
constexpr int kLockedTabOpacity = 100;

constexpr int kRefiningUnlockRow = 8;
constexpr int kRefiningLockedString = 50611;
constexpr int kCostsMissingString = 51101;

// Six pages of 4 by 3 give each icon list 72 places.
constexpr int kPages = 6;
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kGapOfWidth = 0.015f;
constexpr float kDotSpacingOfWidth = 0.1f;

// Only items with this type index can appear on the evolution tab.
constexpr int kArtifactTypeIndex = 31;

// All three conditions must hold: at least one star slot, use as equipment, and not a super equip.
bool isPlainEquipment(const ItemDataMgr::ItemInfo& type) {
    return type.starSlots > 0 && BagMgr::ItemType2UseType(type.typeIndex) == ItemDataMgr::kUseEquipment &&
           !ItemDataMgr::JudgeIsSuperEquip(type.typeIndex);
}

// An id means something only together with its list code; a code for neither list gives null.
const ItemRecord* recordIn(int listCode, int itemId) {
    const auto* items = playerItemController::Inst();
    if (listCode == ReinforceMgr::kWornList) return items->GetEquipDataById(itemId);
    if (listCode == ReinforceMgr::kBagList) return findOrNull(items->bagItems(), itemId);
    return nullptr;
}

}  // namespace

bool ReinforceLayer::init() {
    setCascadeOpacity(true);
    setOpacity(255);
    Widget* layout = addLayout(*this, "reinforce_layer");
    if (!layout) return false;
    root_ = layout->get("reinforce_layer");
    root_->get("button_close")->onTap([] { ReinforceMgr::Inst()->CloseReinforceLayer(); });

    for (int tab = 0; tab < kTabCount; ++tab) {
        Widget* page = root_->get(numbered("panel_", tab));
        // The pages are hidden here and stay so until SetLayerTag selects one at the end of init.
        tabs_.addPair(*root_, "view_tag_", page, tr(kFirstTabString + tab), {.fontSize = kTabFontSize});
        page->setVisible(false);
    }
    tabs_.onTap([this](int tab) { ViewTagBtnCallBack(tab); });

    // At level 0 the inherit and refining panels are never made. Their tabs are dimmed and take no
    // touch, and the pointers stay null, which the methods below test for.
    const bool grown = PlayerPropertyMgr::Inst()->GetSample()->level > 0;
    main_ = make<ReinforceMainPanel>(*root_->get("panel_0"));
    evolution_ = make<ReinforceEvolutionPanel>(*root_->get("panel_3"));
    if (grown) {
        inherit_ = make<ReinforceInheritPanel>(*root_->get("panel_1"));
        refining_ = make<ReinforceShenLuPanel>(*root_->get("panel_2"));
    } else {
        for (const int tab : {ReinforceMgr::kInheritTab, ReinforceMgr::kRefiningTab}) {
            setUsable(*tabs_.at(tab).button, false, kLockedTabOpacity);
            tabs_.at(tab).button->setTouchable(false);
        }
    }

    Widget* bag = root_->get("bagPanel");
    // Neither list has a page of its own: both draw on the same view, and switching only shows and
    // hides icons.
    for (int list = 0; list < 2; ++list)
        lists_.addPair(*bag, "item_tag_", nullptr, tr(kFirstListString + list),
                       {.fontSize = kTabFontSize, .outlined = false});
    lists_.onTap([this](int list) { SetItemTag(list); });
    view_ = bag->get<PageView>("item_view");
    moneyPanel_ = bag->get("moneyPanel");
    scrapPanel_ = bag->get("scrapPanel");
    gold_ = moneyPanel_->get<Text>("lb_gold");
    ingots_ = moneyPanel_->get<Text>("lb_yb");

    // The order matters: InitItem places icons in the grid that InitListView builds, and the last
    // SetItemTag needs the tab chosen just before it to know which set of icons to show.
    InitListView();
    InitItem();
    SetLayerTag(ReinforceMgr::kReinforceTab);
    SetItemTag(kWornItems);
    return true;
}

void ReinforceLayer::InitListView() {
    const float width = view_->width();
    const Size slot = make<Sprite>(uiImage("public_ui/p_grid_bg"))->size();
    // Spacing scales with the view. At a width of 400 the gap is 6, so slots 80 wide start with a
    // center at 40 + 13.8 = 53.8 and follow every 86.
    const float gap = kGapOfWidth * width;
    grid_.build(*view_,
                {.columns = kColumns,
                 .rows = kRows,
                 .firstCenter = {slot.width / 2 + 2.3f * gap, view_->height() - slot.height / 2 - 2 * gap},
                 .step = {slot.width + gap, slot.height + 1.2f * gap},
                 .slotImage = uiImage("public_ui/p_grid_bg")},
                kPages);
    // The dots are placed beside the view, under its parent, so a view without one gets no dots.
    if (!view_->parent()) return;
    // At a width of 400 the dots are 40 apart and the first is 120 left of the view's middle.
    const float spacing = kDotSpacingOfWidth * width;
    const float dotHeight = make<Sprite>(uiImage("public_ui/p_pointer_bg"))->height();
    const Vec2 origin = view_->position();
    grid_.dots().build(*view_->parent(), kPages,
                       {origin.x + width / 2 - 3 * spacing, origin.y - dotHeight / 2}, spacing);
}

void ReinforceLayer::InitItem() {
    const auto* items = playerItemController::Inst();
    for (const auto& [itemId, item] : items->bagItems()) {
        // A bag piece must also have a nonzero reinforceKind; worn pieces below are taken without
        // that test.
        const auto* type = itemType(item.typeId);
        if (type && isPlainEquipment(*type) && type->reinforceKind != 0)
            addIcon(reinforceIcons_[kBagItems], item, true);
    }
    // Worn pieces are shown by position and not in the order of the list. The pointers lead into
    // the controller's own records, which nothing changes before they are used.
    std::vector<const ItemRecord*> worn;
    for (const auto& [itemId, item] : items->wornItems()) worn.push_back(&item);
    std::ranges::stable_sort(worn, {}, &ItemRecord::position);
    for (const ItemRecord* item : worn) {
        const auto* type = itemType(item->typeId);
        if (type && isPlainEquipment(*type)) addIcon(reinforceIcons_[kWornItems], *item, true);
    }
    UpdataEvolutionBagPanel();
    SetItemTag(kWornItems);
    UpdateMoney();
    UpdateScrap();
}

// Each list counts its places from 0, so icons of different lists lie on top of each other and
// only one list may be visible at a time.
void ReinforceLayer::addIcon(Icons& icons, const ItemRecord& item, bool showLevel) {
    const auto cell = GoodsItem::create(item.typeId);
    // A cell that the grid does not take is left out of the list too, so the list's size remains
    // the next free place.
    if (!grid_.place(cell, static_cast<int>(icons.size()))) return;
    cell->setTag(item.itemId);
    cell->setGoodsSelected(false);
    Button* icon = cell->getGoodsIcon();
    icon->setTag(item.itemId);
    icon->setName(std::to_string(item.typeId));
    icon->setTouchable(true);
    if (showLevel && item.reinforceLevel > 0) cell->setReinforce(item.reinforceLevel);
    const ItemIcon entry{item.itemId, cell.get()};
    // The press comes before either outcome and stores the item that OperationPush and CheckInfo
    // then read. The callbacks copy the ids, so they do not depend on the record still being
    // there.
    onTapOrHold(*icon, {.holdSeconds = kHoldSeconds,
                        .onPress = [this, entry, typeId = item.typeId] { TouchItemCallBack(entry, typeId); },
                        .onTap = [this] { OperationPush(); },
                        .onHold = [this] { CheckInfo(); }});
    icons.push_back(entry);
}

void ReinforceLayer::clearEvolutionIcons() {
    for (Icons& icons : evolutionIcons_) {
        // Clearing the list alone would leave the cells on the grid, with nothing left to hide
        // them by.
        for (const ItemIcon& icon : icons) icon.cell->removeFromParent();
        icons.clear();
    }
}

// Rebuilds the evolution icons from the current records, then goes back to the worn list and
// empties the evolution tab, whose item may no longer exist.
void ReinforceLayer::UpdataEvolutionBagPanel() {
    if (!view_) return;
    clearEvolutionIcons();
    // A marked cell may be among those just removed, so both marks are dropped before new icons
    // come.
    for (auto& weak : selected_) weak.reset();
    const auto* items = playerItemController::Inst();
    const auto addEvolvable = [this](Icons& icons, const ::ItemList& list) {
        for (const auto& [itemId, item] : list) {
            const auto* type = itemType(item.typeId);
            if (type && type->typeIndex == kArtifactTypeIndex && CanItemEvolutionById(item.typeId))
                addIcon(icons, item, false);
        }
    };
    addEvolvable(evolutionIcons_[kWornItems], items->wornItems());
    addEvolvable(evolutionIcons_[kBagItems], items->bagItems());
    SetItemTag(kWornItems);
    UpdateScrap();
    if (evolution_) evolution_->ClearLeftPanel();
}

// Having an evolution row is the whole test, and SetPreEvolutionIcon looks up the same row when
// the item is placed.
bool ReinforceLayer::CanItemEvolutionById(int typeId) {
    return ReinforceMgr::Inst()->getJinJieConfigDataById(typeId) != nullptr;
}

void ReinforceLayer::showIcons(const Icons& icons, bool shown) {
    for (const ItemIcon& icon : icons) icon.cell->setVisible(shown);
}

void ReinforceLayer::SetLayerTag(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    ReinforceMgr::Inst()->ClearLayerData();
    // Indexed by tab number, so the order must match the tabs: 1 is inherit and 3 evolution.
    const std::array<BasePanel*, kTabCount> panels{main_.get(), inherit_.get(), refining_.get(),
                                                   evolution_.get()};
    // Runs before the page is shown, so the panel appears already reset; on the inherit tab this
    // empties both slots.
    if (panels[tab]) panels[tab]->UpdatePanelView();
    tabs_.select(tab);
    moneyPanel_->setVisible(true);
    scrapPanel_->setVisible(tab == ReinforceMgr::kEvolutionTab);
    // A highlight belongs to a choice made on the tab being left, so it goes.
    if (lists_.current() >= 0) unmarkSelected(lists_.current());
}

void ReinforceLayer::ViewTagBtnCallBack(int tab) {
    if (tab == ReinforceMgr::kRefiningTab) {
        // The tab is refused only if its unlock row exists and is still locked; without a row it
        // opens. A refusal leaves the current tab untouched.
        const auto* unlock = UnlockMgr::Inst()->GetUnlockData(kRefiningUnlockRow);
        if (unlock && !unlock->unlocked) return showHint(tr(kRefiningLockedString));
    }
    SetLayerTag(tab);
    SetItemTag(kWornItems);
}

void ReinforceLayer::SetItemTag(int list) {
    if (list != kWornItems && list != kBagItems) return;
    // Read before select() replaces it, so the list being left can lose its highlight. It is
    // negative until a list has been chosen.
    const int previous = lists_.current();
    lists_.select(list);
    const int tab = tabs_.current();
    // Works because the two lists are numbered 0 and 1.
    const int other = 1 - list;
    // The refining tab takes no cell, but shows the list that its button says.
    if (tab == ReinforceMgr::kReinforceTab || tab == ReinforceMgr::kInheritTab ||
        tab == ReinforceMgr::kRefiningTab) {
        showIcons(reinforceIcons_[list], true);
        showIcons(reinforceIcons_[other], false);
        for (const Icons& icons : evolutionIcons_) showIcons(icons, false);
    } else if (tab == ReinforceMgr::kEvolutionTab) {
        showIcons(evolutionIcons_[list], true);
        showIcons(evolutionIcons_[other], false);
        for (const Icons& icons : reinforceIcons_) showIcons(icons, false);
    }
    if (previous >= 0) unmarkSelected(previous);
    // The new list may fill fewer pages than the old one, so it starts from the first.
    grid_.showPage(0);
}

void ReinforceLayer::unmarkSelected(int list) {
    // The cell may have been removed since it was marked, hence the test.
    if (GoodsItem* cell = selected_[list].get()) cell->setGoodsSelected(false);
    selected_[list].reset();
}

void ReinforceLayer::SelectOneItem(int itemId) {
    for (const Icons& icons : reinforceIcons_) {
        for (const ItemIcon& icon : icons) icon.cell->setGoodsSelected(icon.itemId == itemId);
    }
}

void ReinforceLayer::TouchItemCallBack(const ItemIcon& icon, int typeId) {
    // With no list chosen yet the current one is negative, which would index outside selected_.
    const int list = std::max(lists_.current(), 0);
    touchedItemId_ = icon.itemId;
    touchedTypeId_ = typeId;
    // The grid's list number is turned into the manager's list code, which the panels expect along
    // with the id.
    touchedListCode_ = list == kBagItems ? ReinforceMgr::kBagList : ReinforceMgr::kWornList;
    // The old mark goes before the new one is set; the other way round, pressing the same cell
    // twice would leave it unmarked.
    unmarkSelected(list);
    icon.cell->setGoodsSelected(true);
    selected_[list] = icon.cell;
}

void ReinforceLayer::CheckInfo() const {
    const auto* type = itemType(touchedTypeId_);
    if (!type) return;
    // The source tells the details window which of the two lists the item was opened from.
    const ItemViewSource source =
        lists_.current() == kBagItems ? ItemViewSource::ReinforceBag : ItemViewSource::ReinforceWorn;
    if (ItemDataMgr::ItemType2UseType(type->typeIndex) == ItemDataMgr::kUseEquipment) {
        ItemInfoMgr::Inst()->CreateEquipInfoLayer(touchedTypeId_, source, touchedItemId_, true);
    } else {
        ItemInfoMgr::Inst()->CreateItemInfoLayer(touchedTypeId_, source, touchedItemId_, true);
    }
}

// Takes no arguments because the press has already stored the item and its list code. The item
// goes to the manager, which has a separate call for each tab.
void ReinforceLayer::OperationPush() const {
    auto* manager = ReinforceMgr::Inst();
    switch (tabs_.current()) {
        case ReinforceMgr::kReinforceTab:
            return manager->SetPreReinfoceItem(touchedItemId_, touchedListCode_);
        case ReinforceMgr::kInheritTab:
            return manager->SetPreInheritItem(touchedItemId_, touchedListCode_);
        case ReinforceMgr::kEvolutionTab:
            return manager->SetPreEvolutionItem(touchedItemId_, touchedListCode_);
        default:
            return;
    }
}

// Whichever way an item comes, the reinforcing tabs take none before the costs have come.
bool ReinforceLayer::costTableReady() const {
    if (ReinforceMgr::Inst()->isCostTableLoaded()) return true;
    showHint(tr(kCostsMissingString));
    return false;
}

// wasWorn picks both the record list and the icon list, so the two always agree.
void ReinforceLayer::UpdateOneItemItemLevel(int itemId, bool wasWorn, int) {
    const ItemRecord* item = recordIn(wasWorn ? ReinforceMgr::kWornList : ReinforceMgr::kBagList, itemId);
    if (!item || !itemType(item->typeId)) return;
    for (const ItemIcon& icon : reinforceIcons_[wasWorn ? kWornItems : kBagItems]) {
        // Level 0 is written as well, so a piece that has dropped to it does not keep its old
        // number.
        if (icon.itemId == itemId && item->reinforceLevel >= 0) icon.cell->setReinforce(item->reinforceLevel);
    }
    // Only the panel on show is redrawn; the inherit panel ignores this until both its slots are
    // filled.
    if (tabs_.current() == ReinforceMgr::kInheritTab && inherit_) inherit_->UpdateInheritEquipProperty();
    if (tabs_.current() == ReinforceMgr::kReinforceTab && main_)
        main_->recordChanged(itemId, item->reinforceLevel);
}

void ReinforceLayer::UpdateMoney() {
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    gold_->setText(std::to_string(sample->gold));
    ingots_->setText(std::to_string(sample->ingots));
}

void ReinforceLayer::UpdateScrap() {
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    // num2 shows the scrap that the evolution tab checks for type 19, and num1 the one for type
    // 20.
    scrapPanel_->get<Text>("num2")->setText(std::to_string(sample->shenqiScrap));
    scrapPanel_->get<Text>("num1")->setText(std::to_string(sample->zhizunScrap));
}

void ReinforceLayer::SetPreReinforceIcon(int itemId, int listCode) {
    // costTableReady() is tested last because it shows a hint, which would be out of place when
    // another tab is current.
    if (tabs_.current() != ReinforceMgr::kReinforceTab || !main_ || !costTableReady()) return;
    // The icon is highlighted only once the panel has accepted the item.
    if (main_->SetPreReinforceIcon(itemId, listCode)) SelectOneItem(itemId);
}

void ReinforceLayer::SetPreInheritIcon(int itemId, int listCode) {
    if (tabs_.current() != ReinforceMgr::kInheritTab || !inherit_ || !costTableReady()) return;
    inherit_->SetPreInheritIcon(itemId, listCode);
}

// Does not wait for the cost table, since the evolution row carries its own prices.
void ReinforceLayer::SetPreEvolutionIcon(int itemId, int listCode) {
    if (tabs_.current() != ReinforceMgr::kEvolutionTab || !evolution_) return;
    evolution_->SetPreEvolutionIcon(itemId, listCode);
}

void ReinforceLayer::SelectOneShenLuEquip(int itemId) {
    if (!refining_) return;
    refining_->CleanUp(false);
    refining_->SelectOneEquip(itemId);
}

void ReinforceLayer::UpdateShenLuPanel(bool ok) {
    if (refining_) refining_->UpgradeResponse(ok);
}

// Passed on whichever tab is current, unlike the button calls below.
void ReinforceLayer::HandleReinforce(bool ok) {
    if (main_) main_->HandleReinforceResult(ok);
}

// The reinforcing tab only gets its button back, while the inherit tab also checks the level and
// writes the price again.
void ReinforceLayer::SetReinforceCost() {
    if (tabs_.current() == ReinforceMgr::kReinforceTab) SenReinforceBtnEnable(true);
    if (tabs_.current() == ReinforceMgr::kInheritTab && inherit_) inherit_->SetInheritCostDesc();
}

void ReinforceLayer::SenReinforceBtnEnable(bool on) {
    if (tabs_.current() == ReinforceMgr::kReinforceTab && main_) main_->SetBtnEnable(on);
    if (tabs_.current() == ReinforceMgr::kInheritTab && inherit_) inherit_->SetBtnEnable(on);
}

void ReinforceLayer::InheritResponse(bool ok) {
    if (tabs_.current() == ReinforceMgr::kInheritTab && inherit_) inherit_->InheritHandle(ok);
}

void ReinforceLayer::EvolutionResponse(bool ok) {
    if (!evolution_) return;
    if (ok) {
        evolution_->ClearLeftPanel();
        // The held pieces have changed, so the icons are made anew. After a failure they stay,
        // with the chosen item still in place.
        UpdataEvolutionBagPanel();
    }
    // Called for a failure too, where it just removes the effect of an earlier success.
    evolution_->playAnimation(ok);
}
