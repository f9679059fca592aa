/*
 * Shows the ready check: one slot for each party member, a ready button with a countdown, and a
 * close button. init() binds the widgets and measures the row before it fills the slots from
 * TeamMgr, since the filling needs those measurements. Taps only send requests; PvpMgr passes the
 * ready names back to this window and closes it when the check ends.
 */
#include "activity/pvp/pvp_prepare_layer.h"

#include <algorithm>

#include "activity/kit/activity_kit.h"
#include "activity/pvp/pvp_mgr.h"
#include "base/format.h"
#include "common/kit/count_down.h"
#include "common/kit/ui_paths.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kPrepareText = 30800;
constexpr const char* kTimerKey = "ready_count_down";
const std::string kReadyMark = uiImage("layers_ui/pvp_layer_ui/reading");

}  // namespace

bool PvpPrepareLayer::init() {
    Widget* root = addLayout(*this, "pvp_layer_ui");
    if (!root) return false;
    Widget* panel = root->get("Panel");
    keepBoxOnScreen(*panel, {0.2f, 0.2f});

    Widget* close = panel->get("close");
    close->setTag(kClose);
    close->onTap([this] { ButtonCallBack(kClose); });
    prepare_ = panel->get<Button>("prepare");
    prepare_->setTag(kPrepare);
    prepare_->onTap([this] { ButtonCallBack(kPrepare); });
    prompt_ = panel->get("prompt");
    // Hidden until the server names the player as ready; the tap alone doesn't show it.
    prompt_->setVisible(false);
    for (size_t index = 0; index < slots_.size(); ++index) {
        const int number = static_cast<int>(index);
        slots_[index].holder = panel->find(numbered("slot_", number));
        slots_[index].image = panel->get<Image>(numbered("image_", number));
        slots_[index].name = panel->get<Text>(numbered("name_", number));
        slots_[index].state = panel->get<Image>(numbered("state_", number));
    }
    // The row is measured once, from the first and last frames as the layout places them, before
    // UpdateTeamInfo() moves any of them. Frames at 100 and 500 in a row of five give the middle
    // 300 and the step 100.
    if (slots_.front().holder && slots_.back().holder) {
        rowMiddle_ = (slots_.front().holder->position().x + slots_.back().holder->position().x) / 2;
        slotStep_ = (slots_.back().holder->position().x - slots_.front().holder->position().x) /
                    static_cast<float>(slots_.size() - 1);
    }
    // Each tick redraws the button, and the end sends a decline without closing the window here.
    startCountDown(
        *this, kTimerKey, kSeconds, [this](int secondsLeft) { UpdateTimer(secondsLeft); },
        [] { PvpMgr::Inst()->sendDecline(); }, {.doneAfterZero = true, .callNow = false});
    UpdateTeamInfo();
    return true;
}

// The slots of the party stand in the middle of the row, and those after it are hidden, frame and all.
void PvpPrepareLayer::UpdateTeamInfo() {
    const auto& members = TeamMgr::Inst()->members();
    // Capped at the slots, so a larger party shows only its first members.
    const float shown = static_cast<float>(std::min(members.size(), slots_.size()));
    for (size_t index = 0; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        const bool filled = index < members.size();
        if (slot.holder && slotStep_ > 0) {
            slot.holder->setVisible(filled);
            // With the middle at 300, a step of 100 and three members, the frames go to 200, 300
            // and 400. Two members stand at 250 and 350.
            slot.holder->setX(rowMiddle_ + (static_cast<float>(index) - (shown - 1) / 2) * slotStep_);
        }
        // Kept so that UpdatePlayerState() can find the slot by name; an unfilled slot gets an
        // empty one.
        slot.member = filled ? members[index].name : std::string();
        if (filled) {
            slot.image->setImage(roleIconPath(members[index].job, members[index].sex));
            slot.name->setText(members[index].name);
        } else {
            slot.image->setVisible(false);
            slot.name->setVisible(false);
            slot.state->setVisible(false);
        }
    }
}

void PvpPrepareLayer::UpdatePlayerState(std::string_view name) {
    for (Slot& slot : slots_) {
        // The empty test keeps an empty name from marking the unfilled slots.
        if (slot.member.empty() || slot.member != name) continue;
        slot.state->setImage(kReadyMark);
        slot.state->setVisible(true);
    }
    if (name == PlayerPropertyMgr::Inst()->playerName()) prompt_->setVisible(true);
}

// The button counts 29 down to 0; the tick after that declines for the player, once.
void PvpPrepareLayer::UpdateTimer(int secondsLeft) {
    prepare_->setText(tr(kPrepareText) + base::format("%ds", secondsLeft));
}

// Neither button changes the window itself; it stays open until a message makes PvpMgr close it.
void PvpPrepareLayer::ButtonCallBack(int tag) {
    if (tag == kClose) PvpMgr::Inst()->sendDecline();
    if (tag == kPrepare) PvpMgr::Inst()->sendReady();
}
