/*
 * Shows two artifact states in numbered labels and three icon holders, and sends the player's
 * choice to SuperEquipMgr. init binds the widgets and then asks for the data; the manager calls
 * updateSuperEquipLayer once both states have arrived. That refresh also sets advance_, which
 * decides the button's caption, the note and the request that a tap sends.
 */
#include "items/artifact/super_equip_layer.h"

#include <fmt/format.h>

#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/artifact/super_equip_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/tooltips/item_info_mgr.h"

using namespace engine;

namespace {

// The fixed labels take consecutive strings from here: label 0 gets 370 and label 16 gets 386.
constexpr int kFirstLabelString = 370;
constexpr int kLevelSuffixString = 388;
constexpr int kUpgradeString = 389, kAdvanceString = 390;
constexpr int kUpgradeNoteString = 391, kAdvanceNoteString = 392;
// This label first gets its string from the run, 384, and then the note for the current mode, so
// the note must be set after the loop in init.
constexpr int kModeNoteLabel = 14;
constexpr int kTopLevel = 5;
constexpr float kBarPercent = 10;
// The tooltip of the material reads the last stack of this type.
constexpr int kEvolutionStone = 40;
constexpr std::string_view kIconName = "state_icon";

enum ButtonTag { kClose = 0, kUpgradeOrAdvance = 1, kRules = 2 };
enum Holder { kCurrentIcon = 0, kNextIcon = 1, kMaterialIcon = 2 };
// The value labels of a state: its name, level, second number and five statistics.
constexpr int kCurrentValues = 0, kNextValues = 8;
// These follow the two blocks of eight state labels, 0 to 7 and 8 to 15. Together they make the 19
// of kValues.
enum Value { kNeeded = 16, kHeld = 17, kExperience = 18 };

// Writes eight labels from `first` on: three single values and five ranges. For the next state
// they are 8 to 15, with the last range in label 8 + 3 + 4 = 15. A range of 10 to 25 reads
// "10--25".
void showState(std::array<Text*, SuperEquipLayer::kValues>& values, int first,
               const SuperEquipMgr::SuperEquipData& data) {
    values[first]->setText(data.name() + ":");
    values[first + 1]->setText(fmt::format("{}{}", data.level(), tr(kLevelSuffixString)));
    values[first + 2]->setText(std::to_string(data.second()));
    for (int i = 0; i < 5; ++i) {
        const auto range = data.stat(i);
        values[first + 3 + i]->setText(fmt::format("{}--{}", range.low, range.high));
    }
}

// The search runs on after a match, so a later stack replaces an earlier one. The result is 0 if
// the bag has none.
int lastStackOf(int typeId) {
    int itemId = 0;
    for (const auto& [id, item] : playerItemController::Inst()->bagItems())
        if (item.typeId == typeId) itemId = id;
    return itemId;
}

int firstStackCount(int typeId) {
    for (const auto& [id, item] : playerItemController::Inst()->bagItems())
        if (item.typeId == typeId) return item.count;
    return 0;
}

}  // namespace

bool SuperEquipLayer::init() {
    Widget* root = addCenteredLayout("super_equip_layer");
    if (!root) return false;
    Widget* panel = root->get("panel");
    const std::pair<const char*, int> buttons[] = {
        {"colse_btn", kClose}, {"upgrade_btn", kUpgradeOrAdvance}, {"rule_btn", kRules}};
    // The tag is captured by value, since the loop variable is gone by the time of a tap.
    for (const auto& [name, tag] : buttons) {
        Widget* button = panel->get(name);
        button->setTag(tag);
        button->onTap([this, tag] { buttonCallBack(tag); });
    }
    upgrade_ = panel->get("upgrade_btn");
    setPlainCaption(*upgrade_, tr(kUpgradeString));
    for (int i = 0; i < kFixedLabels; ++i) {
        labels_[i] = panel->get<Text>(numbered("text_", i));
        labels_[i]->setText(tr(kFirstLabelString + i));
    }
    labels_[kModeNoteLabel]->setText(tr(kUpgradeNoteString));
    for (int i = 0; i < kValues; ++i) values_[i] = panel->get<Text>(numbered("value_text_", i));
    for (int i = 0; i < 3; ++i) holders_[i] = panel->get(numbered("image_", i));
    panel->get<Bar>("exp_progressbar")->setPercent(kBarPercent);
    onTapOutside([] { SuperEquipMgr::inst()->closeSuperEquipLayer(); });
    // The request comes after the widgets are bound, because the reply is written straight into
    // them.
    SuperEquipMgr::inst()->requestSuperEquipData();
    return true;
}

void SuperEquipLayer::buttonCallBack(int tag) {
    auto* artifact = SuperEquipMgr::inst();
    switch (tag) {
        case kClose:
            artifact->closeSuperEquipLayer();
            break;
        // advance_ is read at the tap, so one button serves both requests without being wired
        // again.
        case kUpgradeOrAdvance:
            base::logInfo(advance_ ? "divine artifact: advance" : "divine artifact: upgrade");
            advance_ ? artifact->requestSuperEquipAdvance() : artifact->requestSuperEquipUpgrade();
            break;
        case kRules:
            base::logInfo("divine artifact: rules");
            break;
    }
}

void SuperEquipLayer::updateSuperEquipLayer() {
    const auto current = SuperEquipMgr::inst()->getCurrentSuperEquipData();
    const auto next = SuperEquipMgr::inst()->getNextSuperEquipData();
    // Both conditions must hold. At level 5 with 300 of 300 experience the button advances; at
    // level 4, or with 299, it still upgrades. The required experience is carried by the next
    // state, not the current one.
    advance_ = current.level() == kTopLevel && current.experience >= next.experience;
    setPlainCaption(*upgrade_, tr(advance_ ? kAdvanceString : kUpgradeString));
    labels_[kModeNoteLabel]->setText(tr(advance_ ? kAdvanceNoteString : kUpgradeNoteString));

    showState(values_, kCurrentValues, current);
    showState(values_, kNextValues, next);
    values_[kNeeded]->setText(std::to_string(current.materialCount));
    values_[kHeld]->setText(std::to_string(firstStackCount(current.materialTypeId)));
    values_[kExperience]->setText(fmt::format("{}/{}", current.experience, next.experience));

    const auto* items = ItemDataMgr::Inst();
    // States name their item rather than give its id, so the names must match the item table. A
    // name that the table lacks becomes -1.
    const auto typeOf = [items](const std::string& name) {
        const auto* type = items->FindItemDataByName(name);
        return type ? type->typeId : -1;
    };
    showIcon(kCurrentIcon, typeOf(current.name()), false);
    showIcon(kNextIcon, typeOf(next.name()), false);
    showIcon(kMaterialIcon, current.materialTypeId, true);
}

// A refresh replaces the icon that was there.
void SuperEquipLayer::showIcon(int holder, int typeId, bool opensTooltip) {
    Widget& slot = *holders_[holder];
    // The old icon goes before the lookup, so an unknown type leaves the holder empty instead of
    // showing the previous item.
    slot.removeChildByName(kIconName);
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!type) return;
    auto* icon = slot.add<Image>(itemIconPath(type->icon));
    icon->setName(kIconName);
    icon->setPosition({slot.width() / 2, slot.height() / 2});
    // The two state icons end here, without a tag or a tap handler.
    if (!opensTooltip) return;
    icon->setTag(typeId);
    // The stack is looked up at the tap and not at the refresh, so the tooltip follows changes to
    // the bag made in between.
    icon->onTap([typeId] {
        ItemInfoMgr::Inst()->CreateItemInfoLayer(typeId, ItemViewSource::ArtifactMaterial,
                                                 lastStackOf(kEvolutionStone), true);
    });
}
