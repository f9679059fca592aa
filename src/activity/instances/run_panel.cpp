#include "activity/instances/run_panel.h"

#include "activity/instances/run_mgrs.h"
#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/missions/mission_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

namespace {

using Member = RunTimerLayer::Member;

enum TextId { kClockText = 31002, kDemonGoalText = 31004, kLastSecondsText = 31007, kTownGoalText = 31100 };
// The team instances' goals are counted from 1; the manager has taken 1 off already.
constexpr int kInstanceGoalText = 60001;
constexpr int kHintFromSeconds = 30;
constexpr int kExitAnim = 1540;

constexpr PartyRows::OutOfView kGrey = PartyRows::OutOfView::kGreyLabels;

constexpr Member kMembers[] = {
    {1, {"demon_timer_ui", 0, 1, "team", kGrey, false}, kDemonGoalText, Member::kCountOfRequired},
    {2, {"town_timer_ui", 0, 1, "team", kGrey, false}, kTownGoalText, Member::kNoCount},
    {1600, {"zgjd_timer_ui", 0, 1, "team", kGrey, false}, kInstanceGoalText, Member::kCount},
    {1700, {"bscl_timer_ui", 0, 1, "team", kGrey, false}, kInstanceGoalText, Member::kCount},
};

const Member& memberOf(int module) {
    for (const Member& member : kMembers) {
        if (member.module == module) return member;
    }
    return kMembers[0];
}

}  // namespace

RunTimerLayer::RunTimerLayer(instances::RunMgr& run)
    : ActivitySidePanel(memberOf(run.member().module).layout),
      run_(run),
      member_(memberOf(run.member().module)) {}

void RunTimerLayer::UpdateTimerInfo(int goal, int count, int required, int seconds) {
    required_ = required;
    UpdateInfo(count);
    showGoal(goal, seconds);
}

void RunTimerLayer::UpdateTimerInfo(int goal, int count, int seconds) {
    UpdateInfo(count);
    showGoal(goal, seconds);
}

void RunTimerLayer::UpdateTimes(int goal, int seconds) {
    showGoal(goal, seconds);
}

void RunTimerLayer::showGoal(int goal, int seconds) {
    setText("info", tr(shiftedId(member_.goalBase, goal)));
    // The count under way takes the new seconds and keeps its beat. Each tick shows the seconds that were
    // left before it, so the last one shows 1, and the tick after it stops the clock and leaves what it
    // showed; seconds of 0 or less stop it at the first tick.
    startCountDown(*this, kClockKey, seconds, [this](int secondsLeft) { UpdateTimer(secondsLeft + 1); }, {},
                   {.keepBeat = true, .doneAfterZero = true, .callNow = false});
}

void RunTimerLayer::UpdateInfo(int count) {
    if (member_.countText == Member::kCountOfRequired) {
        setText("number", base::format("%d/%d", count, required_));
    } else if (member_.countText == Member::kCount) {
        setText("number", base::format("%d", count));
    }
}

void RunTimerLayer::UpdateTimer(int seconds) {
    if (seconds <= kHintFromSeconds) HintMgr::Inst()->ShowHint(HintKind::Line, tr(kLastSecondsText, seconds));
    const ClockParts clock = splitSeconds(seconds);
    setText("timer", tr(kClockText, clock.wholeMinutes(), clock.seconds));
    // Whatever showed the tracker meanwhile, the run's panel stands in its place.
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
}

void RunTimerLayer::onLeave() {
    run_.CreatePromptLayer();
}

void RunTimerLayer::playExitBtnAnim() {
    engine::Widget* holder = panel().get("exit_panel");
    if (exitAnim_) exitAnim_->removeFromParent();
    exitAnim_ = nullptr;
    auto anim = actorSequFrameAnimManager::Inst()->CreateUIAnim(kExitAnim);
    if (!anim) return;
    exitAnim_ = holder->addChild(anim);
    exitAnim_->setAnchor(engine::kCenter);
    exitAnim_->setPosition(holder->size().center());
    exitAnim_->setVisible(true);
    exitAnim_->Play(0, 0, true);
}
