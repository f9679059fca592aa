/*
 * Runs the client's side of the team arena: server messages open, fill and close its windows, and
 * requests go back through the same object. The constructor's table ties each message id to a
 * handler, which reads the message and passes its figures to a window. The window slots are the
 * shared state; an empty slot means a closed window, and the update methods then do nothing, so a
 * handler has to open a window before it fills it. Opening a room panel, the versus animation or
 * the leave box hides the mission panel, and the arena's end shows it again.
 */
#include "activity/pvp/pvp_mgr.h"

#include <cstdio>

#include "activity/pvp/pvp_is_meet_layer.h"
#include "activity/pvp/pvp_prepare_layer.h"
#include "activity/pvp/pvp_result_layer.h"
#include "activity/pvp/pvp_room_panels.h"
#include "activity/pvp/pvp_vs_animation.h"
#include "base/lifetime.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/windows/ui_node.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "social/team/team_mgr.h"
#include "world/auto/auto_operation.h"

namespace {

using namespace pvp;

enum Text {
    kFullText = 30807,
    kNotOpenText = 30809,
    kRefusedMemberText = 30810,
    kCooldownText = 30811,
    kNotLeaderText = 30812,
    kCancelledByText = 30813,
    kDeclinedByText = 30814,
};

// Where the windows stand among the others of their parent.
constexpr int kPrepareZ = 3;
constexpr int kResultZ = 3;
constexpr int kVersusZ = 0;
// These three share the main HUD as parent, so the leave box lies above the death notice, and the
// notice above the room panel.
enum PanelZ { kRoomZ = 0, kDeathNoticeZ = 1, kLeaveBoxZ = 100 };
constexpr engine::Vec2 kDeathNoticePlace{0.4f, 0.6f};  // of the design area

void hint(std::string_view text) {
    HintMgr::Inst()->ShowHint(HintKind::Line, text);
}

}  // namespace

PvpMgr* PvpMgr::Inst() {
    return base::singleton<PvpMgr>();
}

PvpMgr::PvpMgr()
    : NetMgr({
          {kSignUpAnswer, &PvpMgr::handle_MSG_SC_PVP_QUEST},
          {kReadyProgress, &PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO},
          pushed({kIntoWaitingRoom, &PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO_ROOM}),
          pushed({kIntoFightRoom, &PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO_ATTACKROOM}),
          pushed({kFightResult, &PvpMgr::handle_MSG_SC_PVP_WIN_FAILD}),
          pushed({kOpponents, &PvpMgr::handle_MSG_SC_PVP_PLAYER_ANIMATION}),
          pushed({kArenaOver, &PvpMgr::handle_MSG_SC_PVP_OVER}),
          pushed({kReadyCancelled, &PvpMgr::handle_MSG_SC_PVP_CANAEL}),
      }) {}

// Defined here and not in the header, because destroying the unique_ptr needs the full type of
// PvpIsMeetLayer, which the header only declares.
PvpMgr::~PvpMgr() = default;

int PvpMgr::getTeamNum() const {
    return static_cast<int>(TeamMgr::Inst()->members().size());
}

int PvpMgr::handle_MSG_SC_PVP_QUEST(const netMessage& message) {
    // Only 1 opens the ready check. The negative codes are refusals that end in hint lines, and an
    // unknown code is consumed without a word.
    switch (message.recog()) {
        case 1:
            CreatePrepareLayer();
            break;
        case -1:
            hint(tr(kFullText));
            break;
        case -2:
            isMeetLayer().PromptErroe();
            break;
        case -3:
            hint(tr(kNotOpenText));
            break;
        case -4: {
            // This refusal names the members it concerns, and each gets a hint line of its own. A
            // body that can't be parsed is reported as bad before any hint appears.
            const auto names = parseRefusedNames(message.body());
            if (!names) return kBadBody;
            for (const std::string& name : *names) hint(tr(kRefusedMemberText, name));
            break;
        }
        case -5:
            // The cooldown figure comes from the message's Param1, not from its body.
            hint(tr(kCooldownText, message.param1()));
            break;
        case -6:
            hint(tr(kNotLeaderText));
            break;
        case -7:
            // The refusal names the arena's days; each needs its figure, so the whole list is shown.
            isMeetLayer().PromptErroe();
            break;
        default:
            break;
    }
    return kConsumed;
}

// Progress of the ready check: 1 says that one member is ready, 2 ends the check and moves on to
// the waiting room, and -1 is a refusal.
int PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO(const netMessage& message) {
    switch (message.recog()) {
        case 1: {
            // The name is read before the window is looked up, so an unreadable one gives kNotMine
            // even when the ready check is closed.
            const auto name = message.boundedText(kNameLimit, base::TextEnd::FirstZero);
            if (!name) return kNotMine;
            if (auto* window = prepare_.get()) window->UpdatePlayerState(std::string(*name));
            break;
        }
        case 2:
            ClosePrepareLayer();
            CreateTeamInfoLayer();
            break;
        case -1:
            hint(tr(kFullText));
            break;
        default:
            break;
    }
    return kConsumed;
}

int PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO_ROOM(const netMessage& message) {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    // The fight panel closes first, since both room panels take the same home position and depth
    // in the HUD.
    CloseTeamInfoAndAttackLayer();
    CreateTeamInfoLayer();
    const WaitingRoom room = readWaitingRoom(message);
    // This has to follow CreateTeamInfoLayer(), because updateWaitingRoom() drops the figures
    // while no panel is open.
    updateWaitingRoom(room.wins, room.current, room.total, room.seconds);
    return kConsumed;
}

// The reverse of the move into the waiting room: that panel closes, the fight panel opens and is
// then filled.
int PvpMgr::handle_MSG_SC_PVP_PLAYER_INTO_ATTACKROOM(const netMessage& message) {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    CloseTeamInfoLayer();
    CreateTeamInfoAndAttackLayer();
    const FightRoom room = readFightRoom(message);
    updateFightRoom(room.figure, room.seconds);
    // The room message also carries the player's death, so the notice can appear as part of
    // entering the room.
    if (room.dead) CreateDeadLayer();
    return kConsumed;
}

int PvpMgr::handle_MSG_SC_PVP_WIN_FAILD(const netMessage& message) {
    // Stays set until the fight-room panel clears it through clearResultReceived(); nothing in
    // this class resets it.
    resultReceived_ = true;
    const FightResult result = readFightResult(message);
    if (auto* window = CreateResultLayer()) window->UpdateExitTimer(result.code, result.seconds);
    // The same code goes to the fight panel, whether or not the result window could be opened.
    updateTeamInfoText(result.code);
    autoOperation::Inst()->InputIdle();
    std::puts("[-->handle_MSG_SC_PVP_WIN_FAILD<--]");
    return kConsumed;
}

int PvpMgr::handle_MSG_SC_PVP_PLAYER_ANIMATION(const netMessage& message) {
    const auto versus = readVersus(message);
    // Checked before the animation is created, so an unreadable message leaves the mission panel
    // as it was.
    if (!versus) return kNotMine;
    PvpVSAnimation* splash = CreateVSAnimation();
    if (!splash) return kConsumed;
    // The opponents are handed over one at a time, and UpdateTeam() comes after the last of them.
    for (const Opponent& opponent : versus->opponents) splash->CheckLevelAndName(opponent);
    splash->UpdateTeam();
    splash->UpdateTimer(versus->seconds);
    return kConsumed;
}

int PvpMgr::handle_MSG_SC_PVP_OVER(const netMessage&) {
    // Either room may be open when the arena ends. Both are closed, which does nothing for the one
    // that isn't.
    CloseTeamInfoLayer();
    CloseTeamInfoAndAttackLayer();
    MissionMgr::Inst()->SetVisibleMainMissionLayer(true);
    return kConsumed;
}

// The ready check was called off. The window closes for every code, but only 1 (someone declined)
// and 2 (someone cancelled) also show a hint with the text from the body.
int PvpMgr::handle_MSG_SC_PVP_CANAEL(const netMessage& message) {
    const auto text = message.boundedText(kNameLimit, base::TextEnd::FirstZero);
    if (!text) return kNotMine;
    const std::string reason(*text);
    ClosePrepareLayer();
    if (message.recog() == 1) hint(tr(kDeclinedByText, reason));
    if (message.recog() == 2) hint(tr(kCancelledByText, reason));
    return kConsumed;
}

PvpIsMeetLayer& PvpMgr::isMeetLayer() {
    // Built on first use, so a refusal can be explained even after CloseIsMeetLayer() has dropped
    // the checker.
    if (!isMeet_) isMeet_ = std::make_unique<PvpIsMeetLayer>();
    return *isMeet_;
}

void PvpMgr::CreateIsMeetLayer() {
    isMeetLayer().IsMeetConditions();
}

void PvpMgr::CloseIsMeetLayer() {
    isMeet_.reset();
}

PvpPrepareLayer* PvpMgr::CreatePrepareLayer() {
    return prepare_.openIn(*UINode::Inst(), kPrepareZ);
}

void PvpMgr::ClosePrepareLayer() {
    prepare_.close();
}

PvpVSAnimation* PvpMgr::CreateVSAnimation() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    return versus_.openIn(*mainItemMgr::Inst(), kVersusZ);
}

void PvpMgr::CloseVSAnimation() {
    versus_.close();
}

PvpResultLayer* PvpMgr::CreateResultLayer() {
    return result_.openIn(*UINode::Inst(), kResultZ);
}

void PvpMgr::CloseResultLayer() {
    result_.close();
}

PvpPrepareLayer* PvpMgr::prepareLayer() const {
    return prepare_.get();
}

PvpVSAnimation* PvpMgr::versusSplash() const {
    return versus_.get();
}

PvpResultLayer* PvpMgr::resultLayer() const {
    return result_.get();
}

PvpTeamInfoLayer* PvpMgr::GetTeamInfoLayer() const {
    return waitingRoom_.get();
}

PvpTeamInfoAndAttackLayer* PvpMgr::GetAttackLayer() const {
    return fightRoom_.get();
}

PvpDeadLayer* PvpMgr::GetDeadLayer() const {
    return deathNotice_.get();
}

PvpPromptLayer* PvpMgr::GetPromptLayer() const {
    return leaveBox_.get();
}

void PvpMgr::updateTeamInfoText(int code) {
    if (fightRoom_) fightRoom_->updateAttackExitText(code);
}

void PvpMgr::CreateTeamInfoLayer() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    // Only a newly opened panel is placed at home; one that is already open keeps the position it
    // has. The position is also skipped when opening fails.
    if (!waitingRoom_ && waitingRoom_.openIn(*mainItemMgr::Inst(), kRoomZ))
        waitingRoom_->setPosition(ActivitySidePanel::home());
}

void PvpMgr::CloseTeamInfoLayer() {
    waitingRoom_.close();
}

void PvpMgr::updateWaitingRoom(int wins, int current, int total, int seconds) {
    if (waitingRoom_) waitingRoom_->UpdateInfo(wins, current, total, seconds);
}

void PvpMgr::CreateTeamInfoAndAttackLayer() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    // As with the waiting room, a repeated call leaves an open panel where it stands.
    if (!fightRoom_ && fightRoom_.openIn(*mainItemMgr::Inst(), kRoomZ))
        fightRoom_->setPosition(ActivitySidePanel::home());
}

void PvpMgr::CloseTeamInfoAndAttackLayer() {
    fightRoom_.close();
}

void PvpMgr::updateFightRoom(int figure, int seconds) {
    if (fightRoom_) fightRoom_->UpdateInfo(figure, seconds);
}

// A second death within the notice's life neither adds a notice nor lengthens it.
void PvpMgr::CreateDeadLayer() {
    // Without this test, a repeated call would place and refresh a notice that is already showing.
    if (deathNotice_) return;
    auto* notice = deathNotice_.openIn(*mainItemMgr::Inst(), kDeathNoticeZ);
    if (!notice) return;
    notice->setPosition(engine::stage::designSize().at(kDeathNoticePlace.x, kDeathNoticePlace.y));
    notice->UpdateDisplay();
}

void PvpMgr::CloseDeadLayer() {
    deathNotice_.close();
}

void PvpMgr::CreatePromptLayer() {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(false);
    leaveBox_.openIn(*mainItemMgr::Inst(), kLeaveBoxZ);
}

void PvpMgr::ClosePromptLayer() {
    leaveBox_.close();
}
