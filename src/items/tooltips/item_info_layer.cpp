#include "items/tooltips/item_info_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/records/item_record.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kBatchString = 31200;
constexpr int kUseString = 31201;
constexpr int kCombineString = 61000;
constexpr int kGoodsString = 2070;
constexpr int kPotionString = 2071;
constexpr float kBatchFontSize = 26;
constexpr float kUseFontSize = 20;

constexpr int kScriptItemRequest = 5286;
constexpr int kSynthesise = 1003;
constexpr int kFirstShardType = 1156;
constexpr int kLastShardType = 1158;

// Values of ItemInfo::useRule.
constexpr int kUseDisabled = 3;
constexpr int kNoButtons = 4;
constexpr int kDisabledOpacity = 100;

enum StdMode { kPotion = 0, kScroll = 3, kBook = 4, kMaterial = 31, kCurrency = 41 };

}  // namespace

ItemInfoLayer::ItemInfoLayer(const Subject& subject, std::function<void()> close, std::string_view layoutName)
    : TooltipLayer(subject, itemTooltipSource(subject.source), std::move(close)), layoutName_(layoutName) {}

bool ItemInfoLayer::init() {
    if (!build(layoutName_)) return false;
    root_->get("is_binded")->setVisible(false);
    root_->get("haveNumber")->setVisible(false);
    batchButton_ = bindButton("Button_23", isCanSynthesis() ? kCombineString : kBatchString, kBatchFontSize,
                              [this] { processStack(); });
    useButton_ = bindButton("Button_24", kUseString, kUseFontSize,
                            [] { FuncBtnMgr::Inst()->FuncBtnCallBack(FuncBtnMgr::kUse); });
    UpdateLayer();
    if (!isAtHand()) hideButtons();
    return true;
}

void ItemInfoLayer::UpdateLayer() {
    if (!type_) return;
    if (type_->useRule == kUseDisabled) setUsable(*useButton_, false, kDisabledOpacity);
    if (type_->useRule == kNoButtons) hideButtons();
    if (type_->isEquipment()) return;

    showNameAndLevel("itemNames");
    root_->get<Text>("Label_22")->setText(type_->description);
    root_->get<Text>("decs2")->setText(type_->secondDescription == "0" ? "" : type_->secondDescription);
    showKind();
    showCount();
}

void ItemInfoLayer::showKind() {
    auto* kind = root_->get<Text>("itemNames_1_2");
    const int mode = type_->stdMode;
    if (mode == kPotion) kind->setText(tr(kPotionString));
    if (mode == kScroll || mode == kBook || mode == kMaterial || mode == kCurrency)
        kind->setText(tr(kGoodsString));
}

void ItemInfoLayer::showCount() {
    if (subject_.itemId == kNoRecord) return;
    if (const ItemRecord* item = subjectRecord()) {
        cell_->setGoodsLock(item->bound);
        setItemsNumber(item->count);
    }
}

void ItemInfoLayer::hideButtons() {
    batchButton_->setVisible(false);
    useButton_->setVisible(false);
}

void ItemInfoLayer::processStack() const {
    if (isCanSynthesis()) {
        PlayerPropertyMgr::Inst()->SendMsg({.id = kScriptItemRequest, .param3 = kSynthesise});
    } else {
        FuncBtnMgr::Inst()->FuncBtnCallBack(FuncBtnMgr::kDecompose);
    }
}

void ItemInfoLayer::SetButtonName(std::string_view batchText, std::string_view useText) {
    if (!batchText.empty()) setCaption(*batchButton_, batchText, kBatchFontSize);
    if (!useText.empty()) setCaption(*useButton_, useText, kUseFontSize);
}

void ItemInfoLayer::setItemsNumber(int count) {
    cell_->setGoodsNum(count);
}

bool ItemInfoLayer::isCanSynthesis() const {
    return subject_.typeId >= kFirstShardType && subject_.typeId <= kLastShardType;
}
