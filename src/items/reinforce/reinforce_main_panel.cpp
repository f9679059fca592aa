/*
 * Holds one chosen piece of equipment, shows its stats, bonus, price and success rate, and sends
 * the request to raise it. A piece enters through SetPreReinforceIcon, which stores its id and
 * list code and lets UpdateReinforceUI redraw the rest from the level. The record itself is not
 * kept: methods look it up again by id and list code, so a piece that has left that list is
 * noticed. The outcome animation is separate from the level, which is redrawn through
 * recordChanged. CleanUp returns the panel to its empty state, where id, list code and level are
 * all -1.
 */
#include "items/reinforce/reinforce_main_panel.h"

#include <algorithm>

#include "base/format.h"
#include "base/saturate.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstCaptionString = 5400;
constexpr int kReinforceString = 5403;
constexpr int kDefenceString = 5404;
constexpr int kMagicDefenceString = 5405;
// One string per job follows from here: job 0 to 2 gives 5406 to 5408.
constexpr int kFirstAttackString = 5406;
constexpr int kPromptString = 1317;
constexpr int kTooLittleGoldString = 1353;
constexpr int kTooFewIngotsString = 1354;
constexpr int kProtectionString = 991102;
constexpr int kRules = 2;

constexpr int kIdleAnim = 1003;
constexpr int kResultAnim = 1004;
constexpr int kSuccessAnim = 1005;
constexpr int kFailureAnim = 1006;
// The names let the end of the second animation find and remove the first one.
constexpr std::string_view kFirstResult = "result_0";
constexpr std::string_view kSecondResult = "result_1";

constexpr int kDimOpacity = 100;
// These index valves_. Entries 0 to 8 are three stat rows of label, value and bonus, 9 to 11 are
// rate and prices, and 12 is the prompt of the empty panel.
constexpr int kPromptValve = 12;
constexpr int kRateValve = 9, kIngotValve = 10, kGoldValve = 11;

// Null for an unknown list code, which covers the -1 left by CleanUp, so callers need no separate
// test for an empty panel.
const ItemRecord* recordIn(int listCode, int itemId) {
    const auto* items = playerItemController::Inst();
    if (listCode == ReinforceMgr::kWornList) return items->GetEquipDataById(itemId);
    if (listCode == ReinforceMgr::kBagList) return findOrNull(items->bagItems(), itemId);
    return nullptr;
}

std::string range(const ItemDataMgr::Range& range) {
    return base::format("%d-%d", range.low, range.high);
}

// Bonuses lie as low and high side by side: pair 1 reads entries 2 and 3. Pair 0 goes with attack,
// 1 with defence, 2 with magic defence.
std::string bonus(const ReinforceMgr::ReinforceData& row, int pair) {
    return base::format("+(%d-%d)", row.bonus[2 * pair], row.bonus[2 * pair + 1]);
}

}  // namespace

bool ReinforceMainPanel::init() {
    Widget& root = layout();
    for (int i = 0; i < 3; ++i) root.get<Text>(numbered("des_", i))->setText(tr(kFirstCaptionString + i));
    for (int i = 0; i < std::ssize(valves_); ++i) valves_[i] = root.get<Text>(numbered("valve_", i));
    // Takes the layout's heights from valves 0, 3 and 6 before UpdateEquipProperty moves any of
    // them; later they could no longer be read back from the widgets.
    for (int row = 0; row < 3; ++row) rowHeights_[row] = valves_[3 * row]->position().y;

    Widget* holder = root.get("item_bg");
    slot_ = holder->add<Image>();
    slot_->setPosition(holder->size().center());
    slot_->setSize(holder->size());
    slot_->onTap([this] { CleanUp(); });
    cell_.setHolder(*slot_);
    exLevel_ = slot_->add<Text>("", 20, kYellow);
    exLevel_->setName("exlevel");
    exLevel_->place(BagMgr::Inst()->getEquipExPos(), {0, 1});
    exLevel_->setVisible(false);

    button_ = root.get("btn_reinforce");
    setPlainCaption(*button_, tr(kReinforceString));
    button_->onTap([this] { ReinForceBtnCallBack(); });
    root.get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRules); });
    protectBox_ = root.get<CheckBox>("check_box");
    protectBox_->onChange([this](bool) { CheckBoxCallBack(); });

    for (int i = 0; i < std::ssize(stars_); ++i)
        stars_[i] = root.get(numbered("star_bg_", i))->get("star_center");
    rateImage_ = root.get("succ_rate");
    topMark_ = root.get("reinforce_manji");
    rateImage_->setVisible(false);
    topMark_->setVisible(false);
    itemNode_ = root.get("item_node");
    addLoopingAnim(*root.get("circle_node"), kIdleAnim);
    // Must come last, as it touches the slot, button, check box, stars and valves found above.
    CleanUp();
    return true;
}

// Both the record and its type must be found before anything changes, which is how a refusal
// leaves the earlier piece in place. The id and list code are stored before UpdateReinforceUI,
// because the stats and the button test look the record up through them.
int ReinforceMainPanel::SetPreReinforceIcon(int itemId, int listCode) {
    const ItemRecord* item = recordIn(listCode, itemId);
    if (!item || !ItemDataMgr::Inst()->FindItemDataByID(item->typeId)) return 0;
    itemId_ = itemId;
    listCode_ = listCode;
    slot_->setImage(uiImage("public_ui/p_alpha"));
    GoodsItem* cell = cell_.put(item->typeId);
    cell->setTag(itemId);
    Button* icon = cell->getGoodsIcon();
    icon->setTag(itemId);
    icon->onTap([this] { CleanUp(); });
    if (item->reinforceLevel > 0) cell->setReinforce(item->reinforceLevel);
    UpdateReinforceUI(item->reinforceLevel);
    return 1;
}

void ReinforceMainPanel::recordChanged(int itemId, int level) {
    // The test for a non-negative id keeps an empty panel, whose id is -1, from matching.
    if (itemId_ >= 0 && itemId == itemId_) UpdateReinforceUI(level);
}

void ReinforceMainPanel::UpdateReinforceUI(int level) {
    // Set first: the bonus lookup and canReinforce below read level_, not the parameter.
    level_ = level;
    SetStarNum(level);
    exLevel_->setVisible(false);
    if (level > 0) {
        exLevel_->setText(base::format("+%d", level));
        if (GoodsItem* cell = cell_.cell()) cell->setReinforce(level);
    }
    UpdateEquipProperty();
    SetReinforceCost(level);
    SetBtnEnable(level < ReinforceMgr::kTopLevel);
}

void ReinforceMainPanel::UpdateEquipProperty() {
    const ItemRecord* item = recordIn(listCode_, itemId_);
    const auto* type = item ? ItemDataMgr::Inst()->FindItemDataByID(item->typeId) : nullptr;
    if (!type) return;
    const int kind = type->reinforceKind;
    valves_[0]->setText(tr(kFirstAttackString + ReinforceMgr::attackJob()));
    valves_[1]->setText(range(type->attack[ReinforceMgr::attackJob()]));

    const auto* manager = ReinforceMgr::Inst();
    // The bonus shown is that of the next level. The sum is made in 64 bits and saturated so that
    // the largest int cannot overflow.
    const ReinforceMgr::ReinforceData* row =
        manager->GetOneUpDataByLevel(base::saturated(int64_t{level_} + 1), kind);
    // With no row for the next level, as may happen at the top, the current level's bonus is shown
    // instead.
    if (!row) row = manager->GetOneUpDataByLevel(level_, kind);
    if (row) {
        valves_[2]->setText(bonus(*row, 0));
    } else {
        platform::crashLog("UpdateEquipProperty", "updata is nullptr");
        platform::crashLog("UpdateEquipProperty", base::format("_exLevel: %d, reinType: %d", level_, kind));
    }
    if (kind == 2) {
        valves_[3]->setText(tr(kDefenceString));
        valves_[6]->setText(tr(kMagicDefenceString));
        valves_[4]->setText(range(type->defence));
        valves_[7]->setText(range(type->magicDefence));
        if (row) {
            valves_[5]->setText(bonus(*row, 1));
            valves_[8]->setText(bonus(*row, 2));
        }
    }

    // Hiding all nine first removes rows left by a previous piece of another kind. A kind other
    // than 1 or 2 shows none.
    for (int i = 0; i < 9; ++i) valves_[i]->setVisible(false);
    if (kind == 1) {
        for (int i = 0; i < 3; ++i) {
            // A single row sits at the middle height; the kind 2 branch puts it back to its own,
            // with valve 5 going to row 5 / 3 = 1.
            valves_[i]->setY(rowHeights_[1]);
            valves_[i]->setVisible(true);
        }
    } else if (kind == 2) {
        for (int i = 0; i < 9; ++i) {
            valves_[i]->setY(rowHeights_[i / 3]);
            valves_[i]->setVisible(true);
        }
    }
    valves_[kPromptValve]->setVisible(false);
}

void ReinforceMainPanel::SetReinforceCost(int level) {
    // Prices are stored under the level to be reached: a piece at 11 reads row 12, while one at 12
    // has no row to ask for.
    const ReinforceMgr::ReinfoceCostData* row = level >= 0 && level < ReinforceMgr::kTopLevel
                                                    ? ReinforceMgr::Inst()->GetCostData(level + 1)
                                                    : nullptr;
    if (row) {
        shownRate_ = row->successRate;
        showRate();
        valves_[kRateValve]->setVisible(true);
        rateImage_->setVisible(true);
        topMark_->setVisible(false);
        valves_[kGoldValve]->setText(std::to_string(row->goldCost));
        valves_[kIngotValve]->setText(std::to_string(row->protectCost));
        valves_[kGoldValve]->setVisible(true);
        valves_[kIngotValve]->setVisible(true);
        return;
    }
    valves_[kRateValve]->setVisible(false);
    rateImage_->setVisible(false);
    shownRate_ = 0;
    if (level >= ReinforceMgr::kTopLevel) {
        // The top level: nothing more to pay.
        topMark_->setVisible(true);
        valves_[kGoldValve]->setText("0");
        valves_[kIngotValve]->setText("0");
        valves_[kGoldValve]->setVisible(true);
        valves_[kIngotValve]->setVisible(true);
    } else {
        // No price for the next level: nothing is shown that the button could act on.
        topMark_->setVisible(false);
        valves_[kGoldValve]->setVisible(false);
        valves_[kIngotValve]->setVisible(false);
    }
}

void ReinforceMainPanel::showRate() {
    // Protection shows 100% without touching shownRate_, so unticking brings the table's rate
    // back.
    valves_[kRateValve]->setText(base::format("%d%%", protect_ ? 100 : shownRate_));
}

void ReinforceMainPanel::SetStarNum(int count) {
    // A count of 3 lights stars 0 to 2; zero or less lights none, and more than 12 lights them
    // all.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->setVisible(i < count);
}

bool ReinforceMainPanel::canReinforce() const {
    return itemId_ >= 0 && level_ >= 0 && level_ < ReinforceMgr::kTopLevel &&
           ReinforceMgr::Inst()->GetCostData(level_ + 1) && recordIn(listCode_, itemId_);
}

void ReinforceMainPanel::SetBtnEnable(bool on) {
    // The argument can only switch the button off; switching it on also needs canReinforce.
    setUsable(*button_, on && canReinforce(), kDimOpacity);
}

void ReinforceMainPanel::CheckBoxCallBack() {
    protect_ = protectBox_->isChecked();
    showRate();
}

void ReinforceMainPanel::ReinForceBtnCallBack() {
    // Tested again at the tap, since the record may have gone since the button was drawn. It also
    // guarantees that the price row fetched next is not null.
    if (level_ >= ReinforceMgr::kTopLevel || !canReinforce()) return;
    const ReinforceMgr::ReinfoceCostData* row = ReinforceMgr::Inst()->GetCostData(level_ + 1);
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    // Gold is compared as unsigned, so an amount above the largest int, held as a negative number,
    // still counts as large.
    if (static_cast<uint32_t>(sample->gold) < static_cast<uint32_t>(row->goldCost))
        return showHint(tr(kTooLittleGoldString));
    if (protect_) {
        if (sample->ingots < row->protectCost) return showHint(tr(kTooFewIngotsString));
        platform::HostBridge::Inst()->send(
            "buyItemWithYB",
            {{"itemName", tr(kProtectionString)}, {"itemCount", 1}, {"itemPrice", row->protectCost}});
    }
    // The level sent is the one to reach, not the present one.
    ReinforceMgr::Inst()->Send_MSG_CS_REINFORCE_REQUEST(itemId_, listCode_, level_ + 1, protect_);
}

void ReinforceMainPanel::HandleReinforceResult(bool ok) {
    // This animation stays after its last frame, until the second one ends and removes it by name.
    // The weak reference covers the node being destroyed before then.
    playOnceAnim(*itemNode_, kResultAnim, {.name = kFirstResult, .removeAtEnd = false});
    playOnceAnim(*itemNode_, ok ? kSuccessAnim : kFailureAnim,
                 {.name = kSecondResult, .onEnd = [node = base::Weak<Node>(itemNode_)] {
                      if (node) removeOnceAnim(*node.get(), kFirstResult);
                  }});
}

void ReinforceMainPanel::CleanUp() {
    SetStarNum(0);
    slot_->setImage(uiImage("public_ui/p_alpha"));
    exLevel_->setVisible(false);
    cell_.clear();
    for (int i = 0; i < kPromptValve; ++i) valves_[i]->setVisible(false);
    valves_[kPromptValve]->setText(tr(kPromptString));
    valves_[kPromptValve]->setVisible(true);
    // Reset before SetBtnEnable, and it also makes recordChanged ignore later updates for the
    // piece just removed.
    itemId_ = listCode_ = level_ = -1;
    shownRate_ = 0;
    protect_ = false;
    SetBtnEnable(false);
    rateImage_->setVisible(false);
    topMark_->setVisible(false);
    protectBox_->setChecked(false);
}
