/*
 * Shows how an arena fight ended and closes after a count-down. init() collects the three outcome
 * panels with their timers and headings; UpdateExitTimer() then hides them all, shows the one that
 * fits the code and starts the count. Each tick writes the seconds left, and the last one has
 * PvpMgr close the window.
 */
#include "activity/pvp/pvp_result_layer.h"

#include "activity/pvp/pvp_mgr.h"
#include "base/format.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/main/side_panel.h"
#include "world/controllers/game_map_controller.h"

using namespace engine;

namespace {

constexpr int kLeavingText = 30806;
constexpr const char* kTimerKey = "result_count_down";
constexpr std::string_view kWaitingRoomMap = "C015";
const std::string kWinPicture = uiImage("layers_ui/pvp_layer_ui/effect/win");
const std::string kWinWithoutFightPicture = uiImage("layers_ui/pvp_layer_ui/pvp_win_kong");

}  // namespace

bool PvpResultLayer::init() {
    Widget* root = addLayout(*this, "pvp_result_ui");
    if (!root) return false;
    Widget* panel = root->get("Panel");
    hud::shrinkAboveBottom(*panel);
    // The order must follow the Panel enum, since parts_ is indexed by it: kDrawPanel is 1, so
    // "draw" stands second.
    const std::array<const char*, kPanelCount> names{"win", "draw", "faild"};
    for (size_t index = 0; index < parts_.size(); ++index) {
        Part& part = parts_[index];
        part.panel = panel->get(names[index]);
        part.timer = part.panel->get<Text>("timer");
        part.top = part.panel->get("top");
    }
    winImage_ = parts_[kWinPanel].panel->getChild<Image>("win");
    return true;
}

void PvpResultLayer::UpdateExitTimer(int code, int seconds) {
    // All are hidden first, so a second result cannot leave the panel of the earlier one beside
    // its own.
    for (const Part& part : parts_) part.panel->setVisible(false);
    IsWiatRoom(false);
    switchText(code);
    // A count of 0 closes at the first tick; a new count keeps the beat of the one before.
    startCountDown(
        *this, kTimerKey, seconds, [this](int secondsLeft) { UpdateTimer(secondsLeft); },
        [this] {
            showSeconds(0);
            PvpMgr::Inst()->CloseResultLayer();
        },
        {.keepBeat = true, .callNow = false});
}

void PvpResultLayer::switchText(int code) {
    switch (code) {
        case kDraw:
            parts_[kDrawPanel].panel->setVisible(true);
            break;
        case kWin:
            parts_[kWinPanel].panel->setVisible(true);
            winImage_->setImage(kWinPicture);
            break;
        case kDefeat:
            parts_[kDefeatPanel].panel->setVisible(true);
            break;
        case kWinWithoutFight:
            parts_[kWinPanel].panel->setVisible(true);
            winImage_->setImage(kWinWithoutFightPicture);
            break;
        // An unknown code leaves every panel hidden, yet the count-down still runs and closes the
        // window.
        default:
            break;
    }
}

void PvpResultLayer::IsWiatRoom(bool flag) {
    // The flag forces the hiding on any map; without it only map C015 gets past this line.
    if (gameMapController::Inst()->currentMapCode() != kWaitingRoomMap && !flag) return;
    for (const Part& part : parts_) {
        part.top->setVisible(false);
        part.timer->setVisible(false);
    }
}

void PvpResultLayer::showSeconds(int seconds) {
    const std::string text = tr(kLeavingText) + base::format("%ds", seconds);
    // Every panel's timer is written, so the count need not know which one is showing.
    for (const Part& part : parts_) part.timer->setText(text);
}

void PvpResultLayer::UpdateTimer(int secondsLeft) {
    showSeconds(secondsLeft);
}
