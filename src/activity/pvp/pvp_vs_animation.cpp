/*
 * Shows both parties before a fight and counts down in picture digits. init() finds the slots and
 * hides them; the opposing members are then collected one by one, and UpdateTeam() draws both
 * sides at once, so it has to come after the last of them. UpdateTimer() runs the count and has
 * PvpMgr close the splash at its end.
 */
#include "activity/pvp/pvp_vs_animation.h"

#include "activity/pvp/pvp_mgr.h"
#include "base/format.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "engine/ui/widgets.h"
#include "hud/main/side_panel.h"
#include "social/team/team_mgr.h"

using namespace engine;

namespace {

constexpr const char* kTimerKey = "versus_count_down";
// The picture that stands for the last second: the call to fight.
constexpr int kFightPicture = 11;

std::string jobPicture(int job) {
    return uiImage(base::format("layers_ui/pvp_layer_ui/jobs_%d", job));
}

std::string countPicture(int number) {
    return uiImage(base::format("layers_ui/pvp_layer_ui/effect/num_%d", number));
}

}  // namespace

bool PvpVSAnimation::init() {
    Widget* root = addLayout(*this, "pvp_vsanimation_ui");
    if (!root) return false;
    Widget* panel = root->get("Panel");
    hud::shrinkAboveBottom(*panel);
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 0; slot < kSlots; ++slot) {
            // The layout counts sides from 1 and slots from 0, so "jobs_2_4" lands in
            // slots_[1][4].
            Slot& place = slots_[static_cast<size_t>(side - 1)][static_cast<size_t>(slot)];
            place.job = panel->get<Image>(base::format("jobs_%d_%d", side, slot));
            place.name = panel->get<Text>(base::format("name_%d_%d", side, slot));
            // Hidden until filled, so a party of three leaves two places blank.
            place.job->setVisible(false);
            place.name->setVisible(false);
        }
    }
    timeout_ = panel->get<Image>("timeout");
    return true;
}

void PvpVSAnimation::CheckLevelAndName(const OtherTema& member) {
    opponents_.push_back(member);
}

void PvpVSAnimation::fill(Slot& slot, int job, const std::string& name) {
    slot.job->setImage(jobPicture(job));
    slot.name->setText(name);
    slot.job->setVisible(true);
    slot.name->setVisible(true);
}

void PvpVSAnimation::UpdateTeam() {
    const auto& members = TeamMgr::Inst()->members();
    for (size_t index = 0; index < members.size() && index < kSlots; ++index)
        fill(slots_[0][index], members[index].job, members[index].name);
    // A parsed list may hold kMaxOpponents, which is 10; members past the fifth are left out.
    for (size_t index = 0; index < opponents_.size() && index < kSlots; ++index)
        fill(slots_[1][index], opponents_[index].job, opponents_[index].name);
}

void PvpVSAnimation::UpdateTimer(int seconds) {
    // A count of 0 closes at the first tick; a new count keeps the beat of the one before.
    startCountDown(
        *this, kTimerKey, seconds, [this](int secondsLeft) { UpdateDisplay(secondsLeft); },
        [] { PvpMgr::Inst()->CloseVSAnimation(); }, {.keepBeat = true, .callNow = false});
}

// With seven seconds the pictures run 5, 4, 3, 2, 1 and the call to fight, and the seventh second closes.
void PvpVSAnimation::UpdateDisplay(int secondsLeft) {
    // The picture runs one behind the clock: 6 seconds left show num_5 and 2 show num_1. At 1 the
    // subtraction would ask for num_0, so num_11 is taken instead.
    timeout_->setImage(countPicture(secondsLeft == 1 ? kFightPicture : secondsLeft - 1));
}
