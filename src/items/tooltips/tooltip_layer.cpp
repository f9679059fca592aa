#include "items/tooltips/tooltip_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kCellZ = 2;
constexpr Color kLevelReachedColor{0, 255, 0};
constexpr Color kLevelMissedColor{255, 0, 0};

}  // namespace

TooltipLayer::TooltipLayer(const Subject& subject, TooltipSource lookup, std::function<void()> close)
    : subject_(subject),
      lookup_(lookup),
      type_(ItemDataMgr::Inst()->FindItemDataByID(subject.typeId)),
      close_(std::move(close)) {
    blockTouches();
}

bool TooltipLayer::build(std::string_view layoutName) {
    root_ = addLayout(*this, layoutName);
    if (!root_) return false;
    setSize(root_->size());
    centerOnScreen(*this);
    cell_ = root_->addChild(GoodsItem::create(subject_.typeId), kCellZ);
    cell_->setPosition(root_->get("item_icon")->position());
    return true;
}

void TooltipLayer::showNameAndLevel(std::string_view nameWidget) {
    auto* name = root_->get<Text>(nameWidget);
    name->setText(type_->name);
    name->setColor(ColorMgr::Inst()->GetColor(type_->colorId));

    auto* level = root_->get<Text>("level");
    const bool reached = PlayerPropertyMgr::Inst()->GetSample()->level >= type_->requiredLevel();
    level->setText(std::to_string(type_->requiredLevel()));
    level->setColor(reached ? kLevelReachedColor : kLevelMissedColor);
}

Button* TooltipLayer::bindButton(std::string_view name, int stringId, float fontSize,
                                 std::function<void()> action) {
    auto* button = root_->get<Button>(name);
    button->setText("");
    setCaption(*button, tr(stringId), fontSize);
    button->onTap([action = std::move(action)] {
        action();
        FuncBtnMgr::Inst()->CloseFuncLayer();
    });
    return button;
}

const ItemRecord* TooltipLayer::subjectRecord() const {
    return findRecord(lookup_.home, subject_.itemId);
}

bool TooltipLayer::isAtHand() const {
    return subject_.source == ItemViewSource::Bag || subject_.source == ItemViewSource::Worn;
}

void TooltipLayer::onEnter() {
    if (!subject_.withMenu) return;
    // The menu stays hidden: it only remembers the item, for the tooltip's own buttons to act on.
    auto* menu = FuncBtnMgr::Inst();
    if (lookup_.menuType) {
        menu->SetFuncLayerType(subject_.itemId, type_ ? type_->name : "", *lookup_.menuType, root_);
    }
    menu->SetMenuVisible(false);
}

void TooltipLayer::onExit() {
    FuncBtnMgr::Inst()->SetMenuVisible(true);
}

void TooltipLayer::onTouchEnded(const Touch& touch) {
    if (!root_->hitTest(touch.position)) close_();
}
