/*
 * Loads the assistant window's layout and ties its widgets to the running robot and picker. init()
 * wires everything once: a control first shows the current state and then reports the player's
 * changes. Potion choices go straight to robotOperate, while pick-up choices pass through
 * AssisitantSettingMgr, which also stores them.
 */
#include "world/settings/assistant_setting_layer.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/robot_operate.h"
#include "world/settings/assisitant_setting_mgr.h"
#include "world/settings/game_setting_page.h"

using namespace engine;

namespace {

// The widgets of one potion have `key` in their names.
struct PotionRow {
    const char* key;
    // Member pointers called on robotOperate::Inst(), so the same code serves health and mana.
    const robotOperate::Potion& (robotOperate::*potion)() const;
    void (robotOperate::*setThreshold)(float);
    void (robotOperate::*setItem)(int);
};
// The row order is also the order of potionCells_: index 0 is health, index 1 is mana.
constexpr std::array<PotionRow, 2> kPotionRows{{
    {"hp", &robotOperate::hpPotion, &robotOperate::SetAutoDrugHPPercent, &robotOperate::SetHPDrugItem},
    {"mp", &robotOperate::mpPotion, &robotOperate::SetAutoDrugMPPercent, &robotOperate::SetMPDrugItem},
}};
constexpr int kRoyalElixir = 16;
constexpr int kSunElixir = 18;

// In the order of autoItemPick::Filter.
constexpr std::array kFilterBoxes{"cbtn_pick_money", "cbtn_pick_pill", "cbtn_pick_goods", "cbtn_pick_equip"};
constexpr int kQualityChoices = 5;

void bindThreshold(Widget& root, const PotionRow& row) {
    auto* slider = root.get<Slider>(base::format("slider_%s", row.key));
    // The label is captured as a pointer and the row below as a copy, because the slider calls
    // back long after this function has returned.
    const auto show = [label = root.get<Text>(base::format("txt_%s_percent", row.key))](int percent) {
        label->setText(base::format("%d%%", percent));
    };
    // Rounded, not cut off: a threshold of 0.35 has no exact binary form, and a product just below
    // 35 would otherwise show as 34%.
    slider->setPercent(static_cast<int>(std::lround((robotOperate::Inst()->*row.potion)().threshold * 100)));
    show(slider->percent());
    slider->onChange([show, row](int percent) {
        show(percent);
        (robotOperate::Inst()->*row.setThreshold)(static_cast<float>(percent) / 100);
    });
}

}  // namespace

bool AssistantSettingLayer::init() {
    root_ = addLayout(*this, "assistant_setting_layer");
    // Without the layout nothing below can be wired, so init() fails before any widget is touched.
    if (!root_) return false;
    root_->get("btn_close")->onTap([] { AssisitantSettingMgr::inst()->closeAssistSetingLayer(); });
    root_->get("btn_tag_0")->onTap([this] { selectTab(true); });
    root_->get("btn_tag_1")->onTap([this] { selectTab(false); });
    for (size_t i = 0; i < kPotionRows.size(); ++i) {
        bindThreshold(*root_, kPotionRows[i]);
        bindPotionCell(i);
    }
    // Has to follow the loop, since it writes to both potion cells and they are created there.
    updatePotions();
    bindPickUp();
    bindGameSettingPage(*root_->get("game_setting"));
    // Any tab number other than kAssistantTab opens the game tab.
    selectTab(firstTab_ == AssisitantSettingMgr::kAssistantTab);
    return true;
}

// Both pages stay loaded and only their visibility is swapped, so switching tabs loses nothing.
void AssistantSettingLayer::selectTab(bool assistant) {
    root_->get("btn_tag_0")->setBright(assistant);
    root_->get("btn_tag_1")->setBright(!assistant);
    root_->get("robot_setting")->setVisible(assistant);
    root_->get("game_setting")->setVisible(!assistant);
}

void AssistantSettingLayer::bindPotionCell(size_t index) {
    const PotionRow& row = kPotionRows[index];
    potionCells_[index] = GoodsItem::createIn(*root_->get(base::format("img_%s_item_use_icon", row.key)));
    // A tap toggles between two items: type 16 becomes 18, while 18 or any other type becomes 16.
    // The cells are redrawn at once, because the new item has its own count in the bag.
    const auto swapPotion = [this, row](Widget&, TouchEvent) {
        auto& robot = *robotOperate::Inst();
        (robot.*row.setItem)((robot.*row.potion)().itemType == kRoyalElixir ? kSunElixir : kRoyalElixir);
        updatePotions();
    };
    potionCells_[index]->addTouchEventListener(swapPotion, GoodsItem::kTap);
}

void AssistantSettingLayer::updatePotions() {
    for (size_t i = 0; i < kPotionRows.size(); ++i) {
        // The type is read from the robot each time, so this serves both after a swap and after a
        // change in the bag.
        const int typeId = (robotOperate::Inst()->*kPotionRows[i].potion)().itemType;
        potionCells_[i]->setGoodsId(typeId);
        potionCells_[i]->setGoodsNum(playerItemController::Inst()->GetBagItemCountByTypeID(typeId), true);
    }
}

void AssistantSettingLayer::bindPickUp() {
    const auto& picker = *autoItemPick::Inst();
    auto* mainSwitch = root_->get<CheckBox>("cbtn_enable_auto_pick");
    mainSwitch->setChecked(picker.isEnabled());
    mainSwitch->onChange([](bool on) { AssisitantSettingMgr::inst()->setAutoPick(on); });

    for (int filter = 0; filter < std::ssize(kFilterBoxes); ++filter) {
        auto* box = root_->get<CheckBox>(kFilterBoxes[filter]);
        box->setChecked(picker.isFilterOn(filter));
        box->onChange([filter](bool on) { AssisitantSettingMgr::inst()->setPickFilter(filter, on); });
    }
    for (int quality = 0; quality < kQualityChoices; ++quality) {
        // The five boxes act as one choice, so the box's own new state is ignored. Tapping quality
        // 2 stores 2 and checks only box 2; tapping it again leaves it checked.
        root_->get<CheckBox>(numbered("cbtn_equip_quality_", quality))->onChange([this, quality](bool) {
            AssisitantSettingMgr::inst()->setPickQuality(quality);
            showQuality(quality);
        });
    }
    showQuality(picker.pickEquipQuality());
}

// A quality outside 0 to 4 leaves all five boxes unchecked.
void AssistantSettingLayer::showQuality(int quality) {
    for (int i = 0; i < kQualityChoices; ++i)
        root_->get<CheckBox>(numbered("cbtn_equip_quality_", i))->setChecked(i == quality);
}
