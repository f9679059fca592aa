#include "hud/teaching/teach_controller.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "engine/events.h"
#include "engine/io/settings.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teaching/teach_layer.h"
#include "login/flow/game_login_in.h"
#include "social/chat/chat_mgr.h"

namespace {

constexpr int kTypeCount = 13;
constexpr int kHoldSkillType = 7;
constexpr int kFuncMenuType = 10;
// By type, how many of its first steps follow the visible area.
constexpr std::array kAdjustedSteps{1, 1, 0, 1, 1, 1, 1, 0, 0};
constexpr int kLayerZ = 99;

std::string completedKey(int type) {
    const auto* login = gameLoginIn::Inst();
    return base::format("%steach%dCompleted", login->account() + login->serverName() + login->roleName(),
                        type);
}

// Column 1 numbers the steps for the reader, and column 7 is spare.
TeachStep readStep(const base::Fields& row) {
    return {.type = row.number(0),
            .rect = {row.real(2), row.real(3), row.real(4), row.real(5)},
            .display = row.number(6),
            .talk = row.text(8),
            .arrowSide = row.number(9),
            .arrowPosition = {row.real(10), row.real(11)},
            .talkPosition = {row.real(12), row.real(13)},
            .title = row.text(14),
            .activationKey = row.number(15)};
}

}  // namespace

TeachController* TeachController::Inst() {
    return base::singleton<TeachController>();
}

TeachController::TeachController() {
    if (!checkIsCompleteAllTeach()) loadLocalData();
    // The host crops the screen again when a window closes, also in the middle of a lesson.
    engine::events::listen(*this, engine::stage::kVisibleRectChanged, [this](const auto&) {
        if (isTeaching()) fitScreen();
    });
    engine::events::listen(*this, UINode::kWindowShown, [this](const std::any& shown) {
        const auto* window = std::any_cast<engine::Node*>(shown);
        if (isTeaching() && !stepTouched_ && !dynamic_cast<const TeachLayer*>(window)) breakTeach();
    });
}

void TeachController::noteStepTouch(bool down) {
    if (down) {
        unschedule("stepTouch");
        stepTouched_ = true;
    } else {
        scheduleOnce("stepTouch", 0, [this] { stepTouched_ = false; });
    }
}

void TeachController::loadLocalData() {
    g_loadtxt(dataTablePath("teach_config.txt"), ',',
              [this](const base::Fields& row) { steps_[row.number(0)].push_back(readStep(row)); });
    for (const auto& [type, steps] : steps_) {
        for (const auto& step : steps) {
            if (!typeByMission_.emplace(step.activationKey, type).second) break;
        }
    }
}

bool TeachController::checkIsCompleted(int type) const {
    return engine::settings::getBool(completedKey(type));
}

bool TeachController::checkIsCompleteAllTeach() const {
    for (int type = 0; type < kTypeCount; ++type) {
        if (!checkIsCompleted(type)) return false;
    }
    return true;
}

const TeachStep* TeachController::GetTeachData(int type, int step) const {
    const auto* steps = findOrNull(steps_, type);
    return steps && step >= 0 && step < std::ssize(*steps) ? &(*steps)[step] : nullptr;
}

bool TeachController::GetAdjust(int type, int step) {
    return type >= 0 && type < std::ssize(kAdjustedSteps) && step < kAdjustedSteps[type];
}

void TeachController::activateOneTeach(int missionId, int event) {
    const int* type = findOrNull(typeByMission_, missionId);
    if (type && event == kAccepted) addActivatedTeachToQueue(*type);
}

void TeachController::addActivatedTeachToQueue(int type) {
    if (!checkIsCompleted(type) && std::ranges::count(queue_, type) == 0) queue_.push_back(type);
}

void TeachController::teachTick(float dt) {
    if (dt >= 1) selectOneTypeToTeach();
}

void TeachController::selectOneTypeToTeach() {
    if (queue_.empty() || isTeaching() || checkIsCompleteAllTeach()) return;
    auto* screen = mainItemMgr::Inst();
    if (screen->GetScPanelVisible() || !MissionMgr::Inst()->GetMissionLayerVisible()) return;
    // The steps point at the main screen at rest, which an open window hides, and so does the chat window at
    // the left, which takes every touch that reaches it.
    if (UINode::Inst()->showsWindow() || ChatMgr::Inst()->isWindowOpen()) return;

    // The table's rectangles are those of the main screen at rest.
    screen->SetMenuVisible(false);
    MissionMgr::Inst()->SetMainMissionlayerType(0);
    if (queue_.front() == kFuncMenuType) screen->SetFuncMenuType(0);
    startTeach(queue_.front());
}

void TeachController::startTeach(int type) {
    if (checkIsCompleted(type) || !GetTeachData(type, 0)) return;
    type_ = type;
    MissionMgr::Inst()->MissionPause();
    fitScreen();
    showStep(0);
}

// The rectangles are plain numbers, while a cropped screen moves the controls with its edges. So a lesson
// shows the whole design area, as a full-screen window does.
void TeachController::fitScreen() const {
    UINode& host = *UINode::Inst();
    const bool whole = isTeaching() || host.swallowsTouches();
    host.SetDesignResolution(whole ? engine::FitPolicy::ShowAll : engine::FitPolicy::NoBorder);
}

void TeachController::showStep(int step) {
    const TeachStep* data = GetTeachData(type_, step);
    if (!data) return completeTeach();
    step_ = step;
    // A finger held through a step's end is not heard of again.
    noteStepTouch(false);
    layer_.replaceIn(*UINode::Inst(), kLayerZ, *data,
                     TeachLayer::Options{.followsVisibleArea = GetAdjust(type_, step),
                                         .mustBeHeld = type_ == kHoldSkillType && step == 0});
}

void TeachController::goToNextStep() {
    showStep(step_ + 1);
}

void TeachController::completeTeach() {
    if (!isTeaching()) return;
    std::erase(queue_, type_);
    engine::settings::setBool(completedKey(type_), true);
    closeTeach();
    MissionMgr::Inst()->MissionContinue();
}

void TeachController::breakTeach() {
    // The walk stays stopped, but a paused one would keep every later walk from starting until a lesson ends.
    // Nor is it given back when the lesson starts over: by then the window that broke it off, such as an
    // NPC's with its hand-in, may have left the walk's goal behind.
    if (isTeaching()) MissionMgr::Inst()->MissionDropPause();
    closeTeach();
}

void TeachController::closeTeach() {
    type_ = step_ = kNone;
    layer_.close();
    // Not at once: the control under the last step's touch must still be there when it hears of its end.
    scheduleOnce("fitScreen", 0, [this] { fitScreen(); });
}

void TeachController::StartFirstTeach() {
    MissionMgr::Inst()->solveNpcQMission(1, 1);
}
