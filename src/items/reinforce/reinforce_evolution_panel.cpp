/*
 * Shows what one item type evolves into, with the material, scrap and ingots this takes, and sends
 * the request. SetPreEvolutionIcon finds the item's evolution row, fills the three places and
 * keeps the type ids, list code and held counts in fields. EvolutionBtnCallBack compares those
 * counts with the row again, so they are as old as the last placing, while ingots and scrap are
 * read at the tap. ClearLeftPanel takes all of it back to the empty state, in which the ids are -1
 * and the button takes no touch.
 */
#include "items/reinforce/reinforce_evolution_panel.h"

#include "base/format.h"
#include "base/saturate.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/money/money_mgr.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kTooFewSourcesString = 40300;
constexpr int kTooLittleMaterialString = 40301;
constexpr int kTooLittleScrapString = 40302;
constexpr int kTooFewIngotsString = 40303;
constexpr int kEvolveString = 40304;
constexpr int kRules = 10;

constexpr int kEffectAnim = 1534;
constexpr int kIconZ = 5;
constexpr int kDimOpacity = 100;
constexpr int kArtifactScrap = 19;
constexpr int kSupremeScrap = 20;

// Worn and bagged items are kept apart, so an id is looked up only in the list that its code
// names. Any other code, such as the -1 of an empty tab, gives null.
const ItemRecord* recordIn(int listCode, int itemId) {
    const auto* items = playerItemController::Inst();
    if (listCode == ReinforceMgr::kWornList) return items->GetEquipDataById(itemId);
    if (listCode == ReinforceMgr::kBagList) return findOrNull(items->bagItems(), itemId);
    return nullptr;
}

// The scrap of that currency that the player holds.
int heldScrap(int scrapType) {
    // Every type but kArtifactScrap reads zhizunScrap, so EvolutionBtnCallBack tests for the two
    // known types before it relies on this.
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    return scrapType == kArtifactScrap ? sample->shenqiScrap : sample->zhizunScrap;
}

// Holding exactly the cost is enough: 50 held against 50 stays white, 49 turns red.
void showCost(Text& text, int cost, int held) {
    text.setText(std::to_string(cost));
    text.setColor(held < cost ? kRed : kWhite);
}

// Writes one column from top to bottom, so texts must hold at least three entries. A range of 3 to
// 8 reads +(3-8), and attack takes only entry 0 of the type's ranges.
void showRanges(const ItemDataMgr::ItemInfo& type, std::span<Text* const> texts) {
    const auto write = [](Text* text, const ItemDataMgr::Range& range) {
        text->setText(base::format("+(%d-%d)", range.low, range.high));
    };
    write(texts[0], type.attack[0]);
    write(texts[1], type.defence);
    write(texts[2], type.magicDefence);
}

}  // namespace

bool ReinforceEvolutionPanel::init() {
    Widget& root = layout();
    for (int i = 0; i < std::ssize(valves_); ++i) {
        valves_[i] = root.get<Text>(numbered("valve_", i));
        valves_[i]->setVisible(false);
    }
    for (int i = 0; i < std::ssize(places_); ++i) {
        places_[i] = root.get(numbered("item_bg_", i));
        cells_[i].setHolder(*places_[i]);
        auto* icon = places_[i]->addChild(make<Image>(), kIconZ, i);
        icon->setName("icon");
        icon->setPosition(places_[i]->size().center());
    }
    root.get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRules); });
    button_ = root.get("btn_evolution");
    button_->onTap([this] { EvolutionBtnCallBack(); });
    setPlainCaption(*button_, tr(kEvolveString));
    info_ = root.get("info");
    info_->setVisible(true);
    scrapCost_ = root.get<Text>("costScrapText");
    scrapIcon_ = root.get<Image>("scrapIcon");
    ingotCost_ = root.get<Text>("costYbText");
    // Must come last: it writes to the button, costs, places and info found above, which are null
    // until then.
    ClearLeftPanel();
    return true;
}

void ReinforceEvolutionPanel::ClearLeftPanel() {
    for (ItemSlot& cell : cells_) cell.clear();
    // Only these two places have a pair of held and needed numbers; the result has none.
    for (int place : {kSource, kMaterial}) {
        places_[place]->get("curNum")->setVisible(false);
        places_[place]->get("totalNum")->setVisible(false);
    }
    for (Text* valve : valves_) valve->setVisible(false);
    info_->setVisible(true);
    button_->setTouchable(false);
    button_->setOpacity(kDimOpacity);
    scrapCost_->setText("0");
    ingotCost_->setText("0");
    sourceTypeId_ = materialTypeId_ = resultTypeId_ = listCode_ = -1;
    sourceHeld_ = materialHeld_ = 0;
}

// Each worn piece adds one to the bag's count, so 3 in the bag and 1 worn give 4. The sum is kept
// in 64 bits and brought into int range only at the end. A type missing from the item table counts
// as 0.
int ReinforceEvolutionPanel::CalcItemNum(int typeId) {
    if (!ItemDataMgr::Inst()->FindItemDataByID(typeId)) return 0;
    const auto* items = playerItemController::Inst();
    int64_t count = items->GetBagItemCountByTypeID(typeId);
    for (const auto& [itemId, item] : items->wornItems()) {
        if (item.typeId == typeId) ++count;
    }
    return base::saturated(count);
}

// The two numbers are separate texts so that only the held one changes color: 2 of 3 shows a red 2
// beside /3.
void ReinforceEvolutionPanel::SetItemNumColor(int place, int held, int needed) {
    if (place != kSource && place != kMaterial) return;
    auto* total = places_[place]->get<Text>("totalNum");
    auto* current = places_[place]->get<Text>("curNum");
    total->setText(base::format("/%d", needed));
    current->setText(std::to_string(held));
    current->setColor(held < needed ? kRed : kWhite);
    total->setVisible(true);
    current->setVisible(true);
}

int ReinforceEvolutionPanel::SetPreEvolutionIcon(int itemId, int listCode) {
    const ItemRecord* item = recordIn(listCode, itemId);
    // Checked before the cells are cleared, so an unknown item leaves the earlier choice on show.
    if (!item || !ItemDataMgr::Inst()->FindItemDataByID(item->typeId)) return 0;
    for (ItemSlot& cell : cells_) cell.clear();
    const auto* row = ReinforceMgr::Inst()->getJinJieConfigDataById(item->typeId);
    if (!row) return 0;

    // The order follows Place, because the index serves as cell number, icon tag and argument to
    // CancelOneEquip.
    const std::array<int, 3> types{item->typeId, row->materialTypeId, row->resultTypeId};
    for (int place = 0; place < 3; ++place) {
        GoodsItem* cell = cells_[place].put(types[place]);
        Button* icon = cell->getGoodsIcon();
        icon->setTag(place);
        icon->onTap([this, place] { CancelOneEquip(place); });
    }
    sourceTypeId_ = row->sourceTypeId;
    materialTypeId_ = row->materialTypeId;
    resultTypeId_ = row->resultTypeId;
    listCode_ = listCode;
    // Counting goes by type and includes the chosen piece itself: two in the bag and one worn,
    // with four needed, show a red 3 and /4.
    sourceHeld_ = CalcItemNum(sourceTypeId_);
    SetItemNumColor(kSource, sourceHeld_, row->sourceCount);
    materialHeld_ = CalcItemNum(materialTypeId_);
    SetItemNumColor(kMaterial, materialHeld_, row->materialCount);

    const auto* source = ItemDataMgr::Inst()->FindItemDataByID(sourceTypeId_);
    if (!source) return 0;
    // The nine texts form three rows of three. The left column, 0, 3 and 6, is the source and the
    // right one, 2, 5 and 8, the result; 1, 4 and 7 between them are only shown and hidden.
    showRanges(*source, std::array{valves_[0], valves_[3], valves_[6]});
    const auto* result = ItemDataMgr::Inst()->FindItemDataByID(resultTypeId_);
    if (!result) return 0;
    showRanges(*result, std::array{valves_[2], valves_[5], valves_[8]});
    for (Text* valve : valves_) valve->setVisible(true);

    showCost(*scrapCost_, row->scrapCost, heldScrap(row->scrapType));
    // The image name is built from the scrap type, 19 giving money_layer_cell_icon_19, so it is
    // set only for a type that has a money row.
    if (MoneyMgr::Inst()->hasRow(static_cast<MoneyType>(row->scrapType))) {
        scrapIcon_->setImage(base::format("%smoney_layer_cell_icon_%d.pvr.ccz",
                                          "android/zhcn/ui/ui/layers_ui/reinforce_layer/", row->scrapType));
    }
    showCost(*ingotCost_, row->ingotCost, PlayerPropertyMgr::Inst()->GetSample()->ingots);
    info_->setVisible(false);
    // The button works even when something is short; the tap then says what is missing.
    button_->setTouchable(true);
    button_->setOpacity(255);
    return 1;
}

// Stops at the first shortage, in the order source, material, ingots, scrap, so the player sees
// one hint at a time.
void ReinforceEvolutionPanel::EvolutionBtnCallBack() {
    const auto* row = ReinforceMgr::Inst()->getJinJieConfigDataById(sourceTypeId_);
    if (!row) return;
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    if (sourceHeld_ < row->sourceCount) return showHint(tr(kTooFewSourcesString));
    if (materialHeld_ < row->materialCount) return showHint(tr(kTooLittleMaterialString));
    if (sample->ingots < row->ingotCost) return showHint(tr(kTooFewIngotsString));
    if ((row->scrapType == kArtifactScrap || row->scrapType == kSupremeScrap) &&
        heldScrap(row->scrapType) < row->scrapCost)
        return showHint(tr(kTooLittleScrapString));
    // The request names the type and the list, not the single piece that was tapped. The tab stays
    // filled until ReinforceLayer::EvolutionResponse clears it on success.
    ReinforceMgr::Inst()->Send_MSG_CS_EVOLUTION_REQUEST(sourceTypeId_, listCode_);
}

void ReinforceEvolutionPanel::playAnimation(bool ok) {
    // An effect left from the last attempt goes first, even after a failure, so two never overlap.
    removeOnceAnim(*places_[kMaterial]);
    if (ok) playOnceAnim(*places_[kMaterial], kEffectAnim);
}

// The other two places follow from the source, so tapping the source empties the whole tab.
// Tapping the result does nothing.
void ReinforceEvolutionPanel::CancelOneEquip(int tag) {
    if (tag == kSource) return ClearLeftPanel();
    if (tag == kMaterial && ItemDataMgr::Inst()->FindItemDataByID(materialTypeId_)) {
        // The material is shown as a type and not as a piece held, so its type id also fills the
        // argument for the item id.
        ItemInfoMgr::Inst()->CreateItemInfoLayer(materialTypeId_, ItemViewSource::Bag, materialTypeId_, true);
    }
}
