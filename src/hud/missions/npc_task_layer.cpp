/*
 * Fills the task window from the parts of an NPC text and answers its confirm button. init must
 * succeed first, since it finds the panel that the other setters write into. SetType chooses the
 * wording and stores the action that confirm later sends, while solveItem separates the goal from
 * the rewards and gives each reward cell its entry through showReward.
 */
#include "hud/missions/npc_task_layer.h"

#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teaching/teach_controller.h"
#include "shop/trade/trading_mrg.h"

using namespace engine;

namespace {

// Types are 2 and 3, but the actions in the command are 1 and 2, so SetType translates and the two
// must not be mixed.
constexpr int kAcceptType = 2;
constexpr int kHandInType = 3;
constexpr int kAcceptText = 30525;
constexpr int kHandInText = 30526;
constexpr int kRewardCells = 6;

void showTooltip(const ItemDataMgr::ItemInfo& item) {
    TradingMrg& trading = *TradingMrg::Inst();
    const int use = ItemDataMgr::ItemType2UseType(item.typeIndex);
    if (use == ItemDataMgr::kUseEquipment) trading.ShowEquipTooltip(item.typeId, -1);
    if (use == ItemDataMgr::kUsePotion) trading.ShowItemTooltip(item.typeId, -1);
}

}  // namespace

bool NpcTaskLayer::init() {
    Widget* root = addLayout(*this, "npc_task_layer");
    if (!root) return false;
    panel_ = root->get("Panel");
    panel_->get("close")->onTap([] { MissionMgr::Inst()->CloseTalkDlg(); });
    panel_->get("appect")->onTap([this] { confirm(); });
    for (int slot = 1; slot <= kRewardCells; ++slot) {
        panel_->get(numbered("reward_", slot))->get("special_effects")->setVisible(false);
        // An empty entry hides the cell, so no reward shows until solveItem supplies one.
        showReward(slot, {});
    }
    return true;
}

void NpcTaskLayer::SetNpcName(std::string_view name) {
    panel_->get<Text>("npc_name")->setText(name);
}

void NpcTaskLayer::SetType(int type) {
    if (type != kAcceptType && type != kHandInType) return;
    const bool accepts = type == kAcceptType;
    action_ = accepts ? kAccept : kHandIn;
    panel_->get<Image>("title")->setImage(
        uiImage(accepts ? "layers_ui/npc_talk_ui/npc_gettask" : "layers_ui/npc_talk_ui/npc_puttask"));
    panel_->get<Button>("appect")->setText(tr(accepts ? kAcceptText : kHandInText));
}

void NpcTaskLayer::solveItem(std::string_view items) {
    // The limit of two keeps the later bars in the second piece: "Hunt|sword:1|potion:3" gives
    // "Hunt" and "sword:1|potion:3".
    const base::Fields goalAndRewards = base::split(items, '|', 2);
    panel_->get<Text>("npc_target")->setText(goalAndRewards[0]);
    const base::Fields rewards = base::tokens(goalAndRewards[1], "|", kRewardCells);
    // Goes through all six cells, not just the rewards present, so that cells filled by an earlier
    // text are hidden again.
    for (int slot = 1; slot <= kRewardCells; ++slot) showReward(slot, rewards[slot - 1]);
}

void NpcTaskLayer::showReward(int slot, std::string_view entry) {
    const base::Fields parts = base::tokens(entry, ":");
    // Without both a name and a count, or with a name the item table does not know, the item is
    // null and the cell hides.
    const auto* item = parts.size() >= 2 ? ItemDataMgr::Inst()->FindItemDataByName(parts[0]) : nullptr;
    auto* cell = panel_->get<Button>(numbered("reward_", slot));
    cell->setVisible(item != nullptr);
    panel_->get(numbered("bg_image_", slot))->setVisible(item != nullptr);
    if (!item) return;
    cell->setImages(itemIconPath(item->icon));
    cell->get<Text>("num")->setText(parts[1]);
    // The handler keeps the pointer to the table's entry, so that entry must outlive the cell's
    // handler.
    cell->onTap([item] { showTooltip(*item); });
}

void NpcTaskLayer::pushBackUI(const NpcSolver::Line& line) {
    // Needs at least one element in the line; only the first is shown.
    panel_->get<Text>("npc_describe")->setText("     " + line.front().text);
}

void NpcTaskLayer::confirm() {
    MissionMgr& missions = *MissionMgr::Inst();
    TeachController::Inst()->activateOneTeach(missions.currentMissionId(), action_ == kAccept
                                                                               ? TeachController::kAccepted
                                                                               : TeachController::kHandedIn);
    // Sends "@ActMiss,1" to accept or "@ActMiss,2" to hand in. Closing comes after it, once
    // action_ and the mission id are no longer needed.
    missions.solveNpcCmd(numbered("@ActMiss,", action_));
    missions.CloseTalkDlg();
}
