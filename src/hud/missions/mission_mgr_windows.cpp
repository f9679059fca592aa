// The part of MissionMgr that owns the mission tracker, the quest log and the NPC windows.
#include "base/log.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/main_mission_layer.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/mission_solver.h"
#include "hud/missions/mission_ui_layer.h"
#include "hud/missions/npc_dialogua_layer.h"
#include "hud/missions/npc_solver.h"
#include "hud/missions/npc_task_layer.h"
#include "hud/teaching/teach_controller.h"

namespace {

// The tracker's home is this share of the design height above the bottom of the visible area: a
// design height of 1000 puts it 400 up.
constexpr float kTrackerHeightShare = 0.4f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kTrackerZ = 0;
constexpr int kTalkZ = 1;
// Fractions of the design size.
constexpr engine::Vec2 kTaskWindowPlace{0.22f, 0.22f};
constexpr engine::Vec2 kDialoguePlace{0.28f, 0.3f};

// Opens the slot's window, places and names it, then hands it the solver's lines one by one until
// an empty line ends the loop. The read position lives in the solver, so a caller has to load the
// text afresh before this call. When the slot opens no window the result is null and no line is
// read.
template <class Window>
Window* openTalkWindow(WindowSlot<Window>& slot, engine::Vec2 place, NpcSolver& solver) {
    Window* window = slot.openIn(*UINode::Inst(), kTalkZ);
    if (!window) return nullptr;
    window->setPosition(engine::stage::designSize().at(place.x, place.y));
    window->SetNpcName(solver.GetName());
    for (auto line = solver.GetNextLineTags(); !line.empty(); line = solver.GetNextLineTags()) {
        window->pushBackUI(line);
    }
    return window;
}

}  // namespace

engine::Vec2 MissionMgr::trackerHome() {
    return engine::stage::visibleRect().origin + engine::stage::designSize().at(0, kTrackerHeightShare);
}

// Home, or home less the tracker's own width once it is slid out: a tracker 300 wide then rests
// 300 to the left. Without a tracker the shift is 0.
engine::Vec2 MissionMgr::trackerPosition() const {
    return trackerHome() - engine::Vec2(tracker_ && slidOut_ ? tracker_->GetSize().width : 0, 0);
}

void MissionMgr::CreateMissionDlg(std::string_view text, int npcId) {
    if (tracker_) return updateMissionDlg(text);
    if (!tracker_.openIn(*mainItemMgr::Inst(), kTrackerZ)) return;
    // A new tracker stands at home, so the flag has to agree with that before HidenMissionDlg
    // tests it below.
    slidOut_ = false;
    tracker_->setPosition(trackerHome());
    engine::events::listen(*tracker_.get(), engine::stage::kVisibleRectChanged,
                           [this](const auto&) { updateMainActivityLayerPosition(); });
    updateMissionDlg(text);
    quickMissionNpcId_ = npcId;
    // While the activity tracker is open, the new tracker slides out at once.
    if (activityTracker_) HidenMissionDlg();
}

void MissionMgr::updateMissionDlg(std::string_view text) {
    if (!tracker_) return;
    targets_.clear();
    // The solver takes the text before the tracker refreshes, so that the refresh finds the new
    // records.
    missionSolver::Inst()->SetMissionString(text);
    tracker_->UpdateMission();
}

void MissionMgr::SetVisibleMainMissionLayer(bool visible) {
    if (tracker_) tracker_->setVisible(visible);
}

void MissionMgr::MoveMissionDlg() {
    if (!tracker_) return;
    // Flipped first, because trackerPosition() reads the flag to find where the slide ends.
    slidOut_ = !slidOut_;
    // A second call within the 0.3 seconds would otherwise leave two moves pulling at one node.
    tracker_->stopAllActions();
    tracker_->run(engine::act::moveTo(kSlideSeconds, trackerPosition()));
    tracker_->SetMgrBtnType(slidOut_);
    tracker_->SetLayerType(MainMissionLayer::kMissionTab);
}

void MissionMgr::HidenMissionDlg() {
    // A tracker that is already out stays there, so repeated calls do not toggle it back.
    if (!slidOut_) MoveMissionDlg();
}

bool MissionMgr::GetTeamPanelVisible() const {
    return tracker_ && tracker_->currentTab() != MainMissionLayer::kMissionTab;
}

void MissionMgr::SetMainMissionlayerType(int tab) {
    if (tracker_) tracker_->SetLayerType(tab);
}

void MissionMgr::UpdateTeamDlg() {
    if (tracker_) tracker_->UpdateTeam();
}

void MissionMgr::UpdateTeamApply(int count) {
    if (tracker_) tracker_->UpdateTeamApply(count);
}

void MissionMgr::AddBattleUI() {
    // The mode is recorded even when no tracker is open to show the item.
    battleMode_ = true;
    if (tracker_) tracker_->AddBattleItem();
}

void MissionMgr::DeleteBattleUI() {
    battleMode_ = false;
    if (tracker_) tracker_->DeleteBattleItem();
}

void MissionMgr::UpdateBattleItem(std::string_view score, std::string_view rank) {
    if (tracker_) tracker_->UpdateBattleItem(score, rank);
}

void MissionMgr::SetBattleRedState(bool on) {
    if (tracker_) tracker_->SetBattleRedState(on);
}

void MissionMgr::CreateMissionLayer() {
    questLog_.open(UILayerType::QuestLog, [this] { CloseMissionLayer(); });
}

void MissionMgr::CloseMissionLayer() {
    questLog_.close();
}

// True for a task. Consumes the first line.
bool MissionMgr::IsDialoguaOrTalk(NpcSolver& solver) {
    // Without item text the second test is skipped and no line is read, so how far the solver has
    // advanced depends on the text.
    return !solver.GetItemStr().empty() && solver.GetNextLineTags().size() == 1;
}

void MissionMgr::CreateTalkDlg(std::string_view text, int type) {
    if (TeachController::Inst()->isTeaching()) TeachController::Inst()->breakTeach();
    // An open task window is kept and the new text dropped, whichever kind it is.
    if (taskWindow_) return base::logInfo(" MissionMgr::CreateTalkDlg rpeatly! ");

    NpcSolver& solver = *NpcSolver::Inst();
    if (solver.SetMissionString(text) < 0) return;
    const bool isTask = IsDialoguaOrTalk(solver);
    // Loaded a second time to rewind the solver: the test above may have taken the first line,
    // which the window would then lack.
    solver.SetMissionString(text);
    // Either kind of window replaces an open dialogue, and the slot has to be free before it is
    // opened again.
    CloseNpcDialoguaDlg();
    if (!isTask) {
        openTalkWindow(dialogueWindow_, kDialoguePlace, solver);
    } else if (NpcTaskLayer* window = openTalkWindow(taskWindow_, kTaskWindowPlace, solver)) {
        window->SetType(type);
        window->solveItem(solver.GetItemStr());
        window->setVisible(talkVisible_);
    }
}

void MissionMgr::CloseTalkDlg() {
    taskWindow_.close();
}

void MissionMgr::CloseNpcDialoguaDlg() {
    dialogueWindow_.close();
}

void MissionMgr::SetTalkDlgVisible(bool visible) {
    // Kept even with no window open, because CreateTalkDlg applies it to the next task window.
    talkVisible_ = visible;
    if (taskWindow_) taskWindow_->setVisible(visible);
}
