// The four instanced runs that share one design: the server drives each through the script channel, and the
// manager answers with the run's module.
#pragma once

#include <memory>
#include <string_view>

#include "activity/instances/run_panel.h"
#include "activity/instances/run_protocol.h"
#include "activity/instances/run_windows.h"
#include "common/kit/window_slot.h"

class netMessage;

namespace instances {

// Where CreatePromptLayer() puts the box: at 0, 0, or a fifth of the screen's width and height in,
// or left where it opened.
enum class PromptPlace { kOrigin, kFifthIn, kUnplaced };

// The traits that set one run apart. RunMgr reads them as it works, so a new run needs a new
// constant here and, for its panel, a row in the panel table.
struct RunMember {
    // Goes out with each answer and also finds the panel's row; a module without a row gets the
    // first one, that of module 1.
    int module;
    // Fixes both how a goal body is split and which update the panel gets.
    GoalShape goal;
    // When false, separate count events are ignored.
    bool countUpdates;
    PromptPlace prompt;
    bool resultClosesBeforePrompt;
    const char* promptLayout;
    // The town's box keeps its layout's titles and lets touches through.
    bool plainPrompt;
    const char* resultLayout;
    bool resultTooltips;
};

// Its goal body has four fields: 2#5#20#600 means goal 2, 5 of 20, and 600 seconds left.
inline constexpr RunMember kDemonRun{.module = 1,
                                     .goal = GoalShape::kGoalCountRequiredSeconds,
                                     .countUpdates = true,
                                     .prompt = PromptPlace::kOrigin,
                                     .resultClosesBeforePrompt = true,
                                     .promptLayout = "demon_prompt_ui",
                                     .plainPrompt = false,
                                     .resultLayout = "fmmj_activity_result_panel",
                                     .resultTooltips = true};
// Its goal body has no count, so 3#300 is goal 3 with 300 seconds, and count events are turned off
// to match.
inline constexpr RunMember kTownRun{.module = 2,
                                    .goal = GoalShape::kGoalSeconds,
                                    .countUpdates = false,
                                    .prompt = PromptPlace::kUnplaced,
                                    .resultClosesBeforePrompt = true,
                                    .promptLayout = "demon_prompt_ui",
                                    .plainPrompt = true,
                                    .resultLayout = "fmmj_activity_result_panel",
                                    .resultTooltips = false};
// Goals count from 1 in the body: 1#4#90 becomes goal 0, count 4 and 90 seconds.
inline constexpr RunMember kZgjdRun{.module = 1600,
                                    .goal = GoalShape::kGoalCountSeconds,
                                    .countUpdates = true,
                                    .prompt = PromptPlace::kFifthIn,
                                    .resultClosesBeforePrompt = false,
                                    .promptLayout = "zgjd_prompt_ui",
                                    .plainPrompt = false,
                                    .resultLayout = "zgjd_activity_result_panel",
                                    .resultTooltips = true};
// Differs from the Zgjd run only in its module and layouts.
inline constexpr RunMember kBsclRun{.module = 1700,
                                    .goal = GoalShape::kGoalCountSeconds,
                                    .countUpdates = true,
                                    .prompt = PromptPlace::kFifthIn,
                                    .resultClosesBeforePrompt = false,
                                    .promptLayout = "bscl_prompt_ui",
                                    .plainPrompt = false,
                                    .resultLayout = "bscl_activity_result_panel",
                                    .resultTooltips = true};

// The longest body a run event may carry.
inline constexpr size_t kMaxRunBody = 20459;

// One manager per run, holding its three windows. Nothing is virtual: the derived classes only
// bind a RunMember and add Inst() and other names for the same calls.
class RunMgr {
public:
    enum SubType { kGoal = 0, kCount = 1, kRunOver = 2, kResult = 3, kRewardTaken = 4 };

    // Keeps a reference, so the member must outlive the manager; the constants above do, a
    // temporary would not.
    explicit RunMgr(const RunMember& member) : member_(member) {}
    // Not copyable, as an open panel holds a reference to its manager and the window callbacks
    // capture this.
    RunMgr(const RunMgr&) = delete;
    RunMgr& operator=(const RunMgr&) = delete;

    const RunMember& member() const { return member_; }

    // The script event, sub-type in Param2. Empty and oversized bodies are ignored. Always 0.
    int handleMessage(const netMessage& message);

    // Goes out on the team arena's connection; nothing without one.
    void SendMsg(int id, int recog, int param1, int param2, int param3, std::string_view body = {}) const;

    RunTimerLayer* CreateTimerLayer();
    void CloseTimerLayer();
    RunTimerLayer* GetTimerLayer() const { return timer_.get(); }
    // Returns the prompt already open, if there is one, instead of building another.
    RunPromptLayer* CreatePromptLayer();
    void ClosePromptLayer();
    RunPromptLayer* GetPromptLayer() const { return prompt_.get(); }
    RunResultLayer* CreateResultLayer();
    void CloseResultLayer();
    RunResultLayer* GetResultLayer() const { return result_.get(); }

    // Opens the panel if needed, then shows the goal. It takes the body as given; the length check
    // is made in handleMessage().
    void handleQuest(std::string_view body);
    void UpdateTimerInfo(std::string_view body);
    void UpdateResultLayer(std::string_view body);
    void PlayExitBtnAnim();
    void runOver();
    // Leaving the world closes the run's windows without an answer.
    void Cleanup();

private:
    const RunMember& member_;
    WindowSlot<RunTimerLayer> timer_;
    WindowSlot<RunPromptLayer> prompt_;
    WindowSlot<RunResultLayer> result_;
};

}  // namespace instances

class DemonMgr : public instances::RunMgr {
public:
    static DemonMgr* Inst();
    DemonMgr() : RunMgr(instances::kDemonRun) {}
    void handle_MSG_SC_DEMON_QUEST(std::string_view body) { handleQuest(body); }
};

// The town run answers through the demon realm's sender.
class TownMgr : public instances::RunMgr {
public:
    static TownMgr* Inst();
    TownMgr() : RunMgr(instances::kTownRun) {}
    // Town names for the shared calls; they add no behaviour.
    RunTimerLayer* CreateTownLayer() { return CreateTimerLayer(); }
    void CloseTownLayer() { CloseTimerLayer(); }
    RunTimerLayer* GetTownLayer() const { return GetTimerLayer(); }
    RunPromptLayer* CreateTownExitLayer() { return CreatePromptLayer(); }
    void CloseTownExitLayer() { ClosePromptLayer(); }
    RunResultLayer* CreateTownResultLayer() { return CreateResultLayer(); }
    void CloseTownResultLayer() { CloseResultLayer(); }
    // Handles the whole goal body, not just the clock, and may open the panel.
    void UpdateTownTimer(std::string_view body) { handleQuest(body); }
    void UpdateTownResultLayer(std::string_view body) { UpdateResultLayer(body); }
};

class ZgjdMgr : public instances::RunMgr {
public:
    static ZgjdMgr* Inst();
    ZgjdMgr() : RunMgr(instances::kZgjdRun) {}
    void handle_MSG_SC_ZGJD_QUEST(std::string_view body) { handleQuest(body); }
};

class BsclMgr : public instances::RunMgr {
public:
    static BsclMgr* Inst();
    BsclMgr() : RunMgr(instances::kBsclRun) {}
    void handle_MSG_SC_BSCL_QUEST(std::string_view body) { handleQuest(body); }
};
