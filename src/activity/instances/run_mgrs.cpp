/*
 * Drives one instanced run from script events: Param2 picks a handler, which parses the body and
 * opens or updates the timer panel or the result window, or closes windows. What differs between
 * the runs comes from the RunMember each manager holds, not from overrides. A goal event opens the
 * panel, and count updates need it open; opening it hides the mission tracker, which returns
 * through CloseTimerLayer(). Answers go out with the run's module, from the windows' callbacks or
 * from runOver().
 */
#include "activity/instances/run_mgrs.h"

#include "activity/pvp/pvp_mgr.h"
#include "base/lifetime.h"
#include "common/util/util.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "net/net_message.h"

namespace instances {

namespace {
constexpr int kRunAnswer = 5285;
enum Answer { kLeave = 0, kFirstButton = 1 };
constexpr int kWindowZ = 3;
constexpr int kPanelZ = 0;
}  // namespace

int RunMgr::handleMessage(const netMessage& message) {
    const auto bounded = message.boundedText(kMaxRunBody, base::TextEnd::FirstZero);
    if (!bounded) return 0;
    const std::string_view text = *bounded;
    switch (message.param2()) {
        case kGoal:
            handleQuest(text);
            break;
        case kCount:
            // The town run has this off, so it drops count events.
            if (member_.countUpdates) UpdateTimerInfo(text);
            break;
        case kRunOver:
            runOver();
            break;
        case kResult:
            UpdateResultLayer(text);
            break;
        case kRewardTaken:
            CloseResultLayer();
            PlayExitBtnAnim();
            break;
        default:
            break;
    }
    return 0;
}

void RunMgr::SendMsg(int id, int recog, int param1, int param2, int param3, std::string_view body) const {
    PvpMgr::Inst()->SendMsg(id, recog, param1, param2, param3, body);
}

RunTimerLayer* RunMgr::CreateTimerLayer() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    // Only a newly opened panel is placed; one already up keeps its position. The tracker above is
    // hidden on each call either way.
    if (!timer_ && timer_.openIn(*mainItemMgr::Inst(), kPanelZ, *this))
        timer_->setPosition(ActivitySidePanel::home());
    return timer_.get();
}

void RunMgr::CloseTimerLayer() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(true);
    timer_.close();
}

RunPromptLayer* RunMgr::CreatePromptLayer() {
    if (prompt_) return prompt_.get();
    // One flag turns both off: a plain prompt neither swallows touches nor gets captions.
    const RunPromptLayer::Style style{
        .layout = member_.promptLayout, .swallows = !member_.plainPrompt, .captions = !member_.plainPrompt};
    auto* box = prompt_.openIn(
        *UINode::Inst(), kWindowZ, style,
        [this] {
            SendMsg(kRunAnswer, member_.module, kLeave, 0, 0);
            ClosePromptLayer();
        },
        [this] { ClosePromptLayer(); });
    if (box && member_.prompt != PromptPlace::kUnplaced) {
        const engine::Size screen = engine::stage::designSize();
        // On a 1000 by 500 screen the fifth-in place is 200, 100.
        box->setPosition(member_.prompt == PromptPlace::kFifthIn
                             ? engine::Vec2{screen.width / 5, screen.height / 5}
                             : engine::Vec2{0, 0});
    }
    return box;
}

void RunMgr::ClosePromptLayer() {
    prompt_.close();
}

RunResultLayer* RunMgr::CreateResultLayer() {
    return result_.openIn(*UINode::Inst(), kWindowZ, member_.resultLayout, member_.resultTooltips,
                          [this](int choice) { SendMsg(kRunAnswer, member_.module, choice, 0, 0); });
}

void RunMgr::CloseResultLayer() {
    result_.close();
}

void RunMgr::handleQuest(std::string_view body) {
    auto* panel = CreateTimerLayer();
    if (!panel) return;
    const RunGoal goal = parseRunGoal(member_.goal, body);
    // The shape used for parsing also picks the update, so the required count is passed only where
    // the body carries it.
    switch (member_.goal) {
        case GoalShape::kGoalCountRequiredSeconds:
            panel->UpdateTimerInfo(goal.goal, goal.count, goal.required, goal.seconds);
            break;
        case GoalShape::kGoalCountSeconds:
            panel->UpdateTimerInfo(goal.goal, goal.count, goal.seconds);
            break;
        case GoalShape::kGoalSeconds:
            panel->UpdateTimes(goal.goal, goal.seconds);
            break;
    }
}

void RunMgr::UpdateTimerInfo(std::string_view body) {
    // A count that arrives before the first goal is dropped, as there is no panel to show it.
    if (timer_) timer_->UpdateInfo(base::toInt(body));
}

void RunMgr::UpdateResultLayer(std::string_view body) {
    if (auto* result = CreateResultLayer()) result->UpdateItems(parseRunResult(body));
}

void RunMgr::PlayExitBtnAnim() {
    if (timer_) timer_->playExitBtnAnim();
}

// The player leaves the result unanswered: it counts as its first button.
void RunMgr::runOver() {
    CloseTimerLayer();
    // Tested before the slot is emptied below; after that, an unanswered result could no longer be
    // told from none. The Zgjd run would send module 1600 with choice 1.
    if (result_) SendMsg(kRunAnswer, member_.module, kFirstButton, 0, 0);
    if (member_.resultClosesBeforePrompt) {
        CloseResultLayer();
        ClosePromptLayer();
    } else {
        ClosePromptLayer();
        CloseResultLayer();
    }
}

void RunMgr::Cleanup() {
    // Closes the slots directly: runOver() would send an answer for an open result, and
    // CloseTimerLayer() would bring the tracker back.
    timer_.close();
    prompt_.close();
    result_.close();
}

}  // namespace instances

DemonMgr* DemonMgr::Inst() {
    return base::singleton<DemonMgr>();
}

TownMgr* TownMgr::Inst() {
    return base::singleton<TownMgr>();
}

ZgjdMgr* ZgjdMgr::Inst() {
    return base::singleton<ZgjdMgr>();
}

BsclMgr* BsclMgr::Inst() {
    return base::singleton<BsclMgr>();
}
