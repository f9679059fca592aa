/*
 * Runs the side panels of the arena's two rooms, the death notice and the box for leaving. Both
 * rooms share one clock: startClock() begins it, and each tick first redraws the time and then
 * calls onClockSecond(), which the fight room uses to count revives. The fight room's closing line
 * can come from a fight result or from that count, so the two agree through a mark kept in PvpMgr.
 */
#include "activity/pvp/pvp_room_panels.h"

#include "activity/kit/activity_kit.h"
#include "activity/pvp/pvp_mgr.h"
#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/missions/mission_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"

using namespace engine;

namespace {

enum TextId {
    kNoText = 0,
    kReviveText = 30816,
    kFightingText = 40200,
    kOutWithPartyText = 40201,
    kWonText = 40202,
    kOutAloneText = 40203,
};

constexpr PvpTeamInfoAndAttackLayer::Layout kWaitingRoom{
    "pvp_wait_ui", 0, 1, "team_list", PartyRows::OutOfView::kKeep, true};
// The fight room numbers its slide tabs the other way round.
constexpr PvpTeamInfoAndAttackLayer::Layout kFightRoom{
    "pvp_attack_ui", 1, 0, "team", PartyRows::OutOfView::kGreyLabels, true};
constexpr const char* kLifeKey = "UpdateTimer";
// Where the corner of the leave box stands, in shares of the screen.
constexpr engine::Vec2 kPromptPlace{0.2f, 0.25f};

}  // namespace

// At 0 only showClock() runs, so onClockSecond() is not called for the last tick: with 3 seconds
// it is called at 2 and at 1.
void PvpRoomPanel::startClock(int seconds) {
    startCountDown(
        *this, kClockKey, seconds, [this](int secondsLeft) { UpdateTimer(secondsLeft); },
        [this] { showClock(0); }, {.keepBeat = true, .callNow = false});
}

void PvpRoomPanel::UpdateTimer(int secondsLeft) {
    showClock(secondsLeft);
    onClockSecond();
}

void PvpRoomPanel::showClock(int seconds) const {
    // 125 seconds read "2:05"; the seconds are padded to two digits, the minutes are not.
    const ClockParts clock = splitSeconds(seconds);
    setText("timer", base::format("%d:%02d", clock.wholeMinutes(), clock.seconds));
}

void PvpRoomPanel::onLeave() {
    PvpMgr::Inst()->CreatePromptLayer();
}

PvpTeamInfoLayer::PvpTeamInfoLayer() : PvpRoomPanel(kWaitingRoom) {}

void PvpTeamInfoLayer::UpdateInfo(int wins, int current, int total, int seconds) {
    setText("win_number", base::format("%d", wins));
    setText("number", base::format("%d/%d", current, total));
    startClock(seconds);
}

PvpTeamInfoAndAttackLayer::PvpTeamInfoAndAttackLayer() : PvpRoomPanel(kFightRoom) {}

bool PvpTeamInfoAndAttackLayer::init() {
    if (!PvpRoomPanel::init()) return false;
    panel().get("tishi")->setVisible(false);
    return true;
}

void PvpTeamInfoAndAttackLayer::UpdateInfo(int figure, int seconds) {
    setText("pop_number", base::format("%d", figure));
    showExitText(kFightingText);
    startClock(seconds);
}

void PvpTeamInfoAndAttackLayer::updateAttackExitText(int code) {
    // Indexed by code - 1 in the order of PvpResultLayer::Code: draw, win, defeat. Any other code,
    // such as 4 for a win without a fight, falls to kNoText.
    constexpr int kTexts[] = {kOutWithPartyText, kWonText, kOutAloneText};
    showExitText(code >= 1 && code <= 3 ? kTexts[code - 1] : kNoText);
}

void PvpTeamInfoAndAttackLayer::showExitText(int textId) {
    setText("tishi", tr(textId));
    panel().get("tishi")->setVisible(true);
}

// While the player lies dead the revives are counted down once; then the panel says how it ends, unless a
// fight result has said so already.
void PvpTeamInfoAndAttackLayer::onClockSecond() {
    const gameActorPlayer* hero = gamePlayerController::Inst()->mainPlayer();
    // Only seconds spent dead count, and the first takes 7 to 6. Coming back to life pauses the
    // count without resetting it. Once exitTextShown_ is set it stays set, which keeps this to one
    // run.
    if (hero && hero->hp() < 1 && reviveCount_ > 0 && !exitTextShown_) {
        --reviveCount_;
        HintMgr::Inst()->ShowHint(HintKind::Line, tr(kReviveText, reviveCount_));
    }
    if (reviveCount_ != 0) return;
    exitTextShown_ = true;
    PvpMgr& arena = *PvpMgr::Inst();
    // A result that came first has written its own text, so its mark is used up here and the text
    // stays.
    if (arena.resultReceived()) {
        arena.clearResultReceived();
    } else {
        setText("tishi", tr(arena.getTeamNum() < 2 ? kOutAloneText : kOutWithPartyText));
    }
    panel().get("tishi")->setVisible(true);
    // Moved off 0 again, or the check above would pass on every later second.
    reviveCount_ = kRevives;
}

bool PvpDeadLayer::init() {
    return addLayout(*this, "pvp_dead_ui") != nullptr;
}

void PvpDeadLayer::UpdateDisplay() {
    if (isScheduled(kLifeKey)) return;
    startCountDown(
        *this, kLifeKey, kLifeSeconds, [](int) {}, [] { PvpMgr::Inst()->CloseDeadLayer(); });
}

bool PvpPromptLayer::init() {
    Widget* root = addLayout(*this, "pvp_prompt_ui");
    if (!root) return false;
    keepBoxOnScreen(*root->get("Panel"), kPromptPlace);
    const std::pair<const char*, int> buttons[] = {{"button_yes", kYes}, {"button_no", kNo}, {"close", kNo}};
    for (const auto& [name, tag] : buttons) {
        Widget* button = root->get(name);
        button->setTag(tag);
        // The tag is copied into the handler, because the array it comes from ends with init().
        button->onTap([this, tag = tag] { ButtonCallback(tag); });
    }
    return true;
}

void PvpPromptLayer::ButtonCallback(int tag) {
    PvpMgr& arena = *PvpMgr::Inst();
    if (tag == kYes) {
        MissionMgr::Inst()->SetVisibleMainMissionLayer(true);
        arena.ClosePromptLayer();
        // The box does not ask which room's panel is open, so both are closed.
        arena.CloseTeamInfoAndAttackLayer();
        arena.CloseTeamInfoLayer();
        arena.sendLeave();
    } else if (tag == kNo) {
        arena.ClosePromptLayer();
    }
}
