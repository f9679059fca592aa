/*
 * Keeps the client's view of the team in step with the server and owns the slots of the three team
 * windows. The Send methods only ask: members and role change when a message comes back to one of
 * the handlers bound in the constructor. A handler first updates the lists and the role, and then
 * redraws whichever windows are open, since these read their data back from here. Applications and
 * invitations wait in two separate lists until they are answered, cleared or pushed out by newer
 * ones.
 */
#include "social/team/team_mgr.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "hud/missions/mission_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "social/team/team_apply_layer.h"
#include "social/team/team_layer.h"
#include "social/team/team_near_layer.h"
#include "world/player/player_property_mgr.h"

using namespace team;

namespace {

constexpr int kNoticeKind = 2;  // the notice center's kind for team requests
constexpr int kWindowZ = 3;
constexpr const char* kRefuseInvitationsKey = "refuse_team";

constexpr int kQuickSentString = 914;
constexpr int kRemovedString = 915;
constexpr int kRemoveFailedString = 916;
constexpr int kJoinRefusedString = 950;  // less the result code

// The Recog of kJoinResult.
enum JoinResult { kLowestResult = -10, kSilentResult = -8, kNoResult = 0, kNewApplication = 1 };

// The Recog of kQuickResult, with its line.
const ResultHints kQuickResultStrings{{1, 913}, {2, 914}, {-1, 912}};
// The Recog of kEnded, with its line.
const ResultHints kEndStrings{{1, 918}, {2, 919}, {3, 917}};

void updateNoticeCount() {
    MessageCenterMgr::Inst()->UpdateMessageCount(kNoticeKind);
}

bool hasName(const std::vector<TeamMgr::ApplyMemmber>& requests, std::string_view name) {
    return std::ranges::find(requests, name, &TeamMgr::ApplyMemmber::name) != requests.end();
}

// A name that is not in the list is no error; nothing happens.
void removeFirst(std::vector<TeamMgr::ApplyMemmber>& requests, std::string_view name) {
    const auto found = std::ranges::find(requests, name, &TeamMgr::ApplyMemmber::name);
    if (found != requests.end()) requests.erase(found);
}

}  // namespace

TeamMgr* TeamMgr::Inst() {
    return base::singleton<TeamMgr>();
}

// Ties each message id to its handler; a new handler needs an entry here. A handler returns
// kConsumed when it is done with the message, kBadBody when the body does not parse, and kNotMine
// when it has no use for it.
TeamMgr::TeamMgr()
    : NetMgr({
          {kAutoState, &TeamMgr::handle_MSG_SC_TEAM_AUTO_RESPONSE},
          {kInvited, &TeamMgr::handle_MSG_SC_TEAM_INVITE},
          {kCountChanged, &TeamMgr::handle_MSG_SC_TEAM_CHANGE_COUNT},
          {kMembers, &TeamMgr::handle_MSG_SC_TEAM_UPDATE_MEMBER},
          {kJoinResult, &TeamMgr::handle_MSG_SC_TEAM_ADD_FAIL},
          {kEnded, &TeamMgr::handle_MSG_SC_TEAM_CANCEL},
          {kRemoved, &TeamMgr::handle_MSG_SC_TEAM_SUB_SUCCESS},
          {kRemoveFailed, &TeamMgr::handle_MSG_SC_TEAM_SUB_FAIL},
          {kCreated, &TeamMgr::handle_MSG_CS_TEAM_CREATE_SUCCESS_RESPONSE},
          {kCreateFailed, &TeamMgr::handle_MSG_CS_TEAM_CREATE_FAIL_RESPONSE},
          {kQuickResult, &TeamMgr::handle_MSG_SC_TEAM_FAST_APPLY_RESPONSE},
          {kNearbyList, &TeamMgr::handle_MSG_SC_TEAM_NEAR_PLAYER_RESPONSE},
          {kJoined, &TeamMgr::handle_MSG_SC_TEAM_ADD_SUCCESS},
      }) {}

TeamLayer* TeamMgr::CreateTeamLayer(bool /*hasApplicants*/) {
    // The slot's close callback leads back to CloseTeamLayer, so that way of closing deals with
    // the nearby window too.
    return teamWindow_.open(UILayerType::Team, [this] { CloseTeamLayer(); });
}

void TeamMgr::CloseTeamLayer() {
    // Without this check, a call with no team window open would go on to close a nearby window
    // standing on its own.
    if (!teamWindow_) return;
    // The order matters: once this slot is empty, CloseTeamNearLayer closes the nearby window
    // instead of just hiding it.
    teamWindow_.close();
    CloseTeamNearLayer();
}

TeamNearLayer* TeamMgr::CreateTeamNearLayer() {
    TeamNearLayer* window = nearWindow_.openIn(*UINode::Inst(), kWindowZ);
    // The slot may still hold a window that was only hidden, so it is shown explicitly, which also
    // brings its rows up to date.
    if (window) window->setVisible(true);
    return window;
}

void TeamMgr::CloseTeamNearLayer() {
    teamWindow_ ? nearWindow_.hide() : nearWindow_.close();
}

TeamApplyLayer* TeamMgr::CreateTeamApplyLayer() {
    TeamApplyLayer* window = applyWindow_.openIn(*UINode::Inst(), kWindowZ);
    if (window) window->setVisible(true);
    return window;
}

void TeamMgr::CloseTeamApplyLayer() {
    // Under an open team window the panel is kept hidden, ready to be shown again; otherwise it is
    // closed for good.
    teamWindow_ ? applyWindow_.hide() : applyWindow_.close();
}

void TeamMgr::Send_MSG_CS_TEAM_AUTO_QUERY_REQUEST() {
    // Asking and setting share one message id; the value after it tells them apart.
    SendMsg(kAutoOption, kQueryAuto);
}

void TeamMgr::Send_MSG_CS_TEAM_AUTO_SET_REQUEST(bool on) {
    SendMsg(kAutoOption, kSetAuto, on ? 1 : 0);
}

void TeamMgr::Send_MSG_CS_TEAM_CREATE_REQUEST() {
    SendMsg(kCreate);
}

void TeamMgr::Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST() {
    SendMsg(kNearbyQuery);
}

void TeamMgr::Send_MSG_CS_TEAM_FAST_APPLY_REQUEST() {
    SendMsg(kQuickJoin, kQuickApply);
    // Shown at once, without waiting for the server, whose result gets its own line in
    // handle_MSG_SC_TEAM_FAST_APPLY_RESPONSE.
    showHint(tr(kQuickSentString));
}

void TeamMgr::Send_MSG_CS_TEAM_FAST_INVITE_REQUEST() {
    SendMsg(kQuickJoin, kQuickInvite);
    showHint(tr(kQuickSentString));
}

void TeamMgr::Send_MSG_CS_TEAM_INVITE_REQUEST(std::string_view name) {
    SendMsg({.id = kInvite, .body = name});
}

// The body holds both names, the inviter's first: inviter A and player B give A\B.
void TeamMgr::Send_MSG_CS_TEAM_INVITE_AGREE(std::string_view inviter) {
    // The whole names, however long the inviter's came.
    const std::string body = std::string(inviter) + '\\' + PlayerPropertyMgr::Inst()->playerName();
    SendMsg({.id = kAgreeToInvitation, .body = body});
}

void TeamMgr::Send_MSG_CS_TEAM_APPLY(std::string_view name) {
    SendMsg({.id = kApply, .body = name});
}

// Leaves the application in the list; the caller takes it out with RmvName.
void TeamMgr::Send_MSG_CS_TEAM_APPLY_CONFIRM(std::string_view name) {
    SendMsg({.id = kConfirmApplication, .body = name});
}

void TeamMgr::Send_MSG_CS_TEAM_LEAVE() {
    SendMsg(kLeave);
}

void TeamMgr::Send_MSG_CS_TEAM_DISSOLVE() {
    SendMsg(kDissolve);
}

void TeamMgr::Send_MSG_CS_TEAM_SUB_REQUEST(std::string_view name) {
    SendMsg({.id = kRemoveMember, .body = name});
}

void TeamMgr::Send_MSG_CS_TEAM_DELIVER_REQUEST(std::string_view name) {
    SendMsg({.id = kHandOver, .body = name});
}

void TeamMgr::RmvName(std::string_view name) {
    // The name is used before the redraw, because it may belong to the callback of a row that the
    // redraw clears.
    removeFirst(applications_, name);
    redrawApplications();
}

void TeamMgr::removeInviteName(std::string_view name) {
    // Nothing is redrawn, as none of the three windows is refreshed from the invitations here.
    removeFirst(invitations_, name);
}

void TeamMgr::ClearApplyListData() {
    applications_.clear();
    redrawApplications();
}

void TeamMgr::ClearInviteListData() {
    invitations_.clear();
}

void TeamMgr::ClearTeamData() {
    members_.clear();
}

void TeamMgr::redrawTeam() {
    // The mission panel shows the team as well, so it is refreshed even when no team window is
    // open.
    MissionMgr::Inst()->UpdateTeamDlg();
    if (teamWindow_) teamWindow_->UpdateTeamLayer();
}

void TeamMgr::redrawApplications() {
    if (applyWindow_) applyWindow_->UpdatePanelView();
}

int TeamMgr::handle_MSG_SC_TEAM_AUTO_RESPONSE(const netMessage& message) {
    // The setting is not stored here, so without a window the answer has no taker; the window asks
    // again each time it is built.
    if (!teamWindow_) return kNotMine;
    teamWindow_->SetAutoState(message.param1() > 0);
    return kConsumed;
}

// The member list that follows says what became of it.
int TeamMgr::handle_MSG_CS_TEAM_CREATE_SUCCESS_RESPONSE(const netMessage&) {
    return kConsumed;
}

int TeamMgr::handle_MSG_CS_TEAM_CREATE_FAIL_RESPONSE(const netMessage&) {
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_CHANGE_COUNT(const netMessage&) {
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_ADD_SUCCESS(const netMessage&) {
    // Once in a team, the other invitations are moot. The members and the role are not touched
    // here; they come with the member list.
    ClearInviteListData();
    updateNoticeCount();
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_SUB_SUCCESS(const netMessage&) {
    showHint(tr(kRemovedString));
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_SUB_FAIL(const netMessage&) {
    showHint(tr(kRemoveFailedString));
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_ADD_FAIL(const netMessage& message) {
    const int result = message.recog();
    // Codes outside -10 to 1 are swallowed without a hint, so an unknown code cannot pick an
    // unrelated string.
    if (result < kLowestResult || result > kNewApplication) return kConsumed;
    if (result == kNewApplication) return addApplication(message.body());
    // Refusals are negative, so subtracting counts upwards: -1 shows string 951 and -10 shows 960.
    // Codes -8 and 0 show nothing.
    if (result != kSilentResult && result != kNoResult) showHint(tr(kJoinRefusedString - result));
    return kConsumed;
}

int TeamMgr::addApplication(std::string_view body) {
    auto application = parseApplication(body);
    if (!application) return kBadBody;
    // A repeated application keeps its old place and its old data, and neither the window nor the
    // notice count is touched.
    if (hasName(applications_, application->name)) return kConsumed;
    applications_.push_back(std::move(*application));
    // One entry is added per call, so dropping one is enough: the 51st application pushes out the
    // oldest.
    if (applications_.size() > kMostPending) applications_.erase(applications_.begin());
    redrawApplications();
    updateNoticeCount();
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_CANCEL(const netMessage& message) {
    kEndStrings.show(message.recog());
    // The role and the members are reset before the redraws, because updateBtnState reads the role
    // to swap the leave button for the create button.
    role_ = TeamRole::None;
    ClearTeamData();
    if (teamWindow_) teamWindow_->UpdateTeamLayer();
    MissionMgr::Inst()->UpdateTeamDlg();
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_UPDATE_MEMBER(const netMessage& message) {
    // The old members go before the body is parsed, so a bad body leaves an empty list and not a
    // stale one.
    ClearTeamData();
    auto members = parseMembers(message.body());
    if (!members) return kBadBody;
    members_ = std::move(*members);

    const std::string& ownName = PlayerPropertyMgr::Inst()->playerName();
    const auto own = std::ranges::find(members_, ownName, &TeamMemberInfo::name);
    // The role is worked out from the player's own entry. A list that does not name the player
    // leaves the role and the pending requests as they were.
    if (own != members_.end()) {
        role_ = own->isLeader() ? TeamRole::Leader : TeamRole::Member;
        ClearApplyListData();
        ClearInviteListData();
        // Follows both clearings, so the notice center is told when the requests are already gone.
        updateNoticeCount();
    }
    // Comes after the role is set, since the team window chooses its buttons by it.
    redrawTeam();
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_INVITE(const netMessage& message) {
    // With the setting on, the invitation is dropped unread, and the inviter is sent no answer
    // from here.
    if (engine::settings::getBool(kRefuseInvitationsKey)) return kConsumed;
    auto invitation = parseInvitation(message.body());
    if (!invitation) return kBadBody;
    // A second invitation from the same name is ignored while the first is pending, so one inviter
    // cannot fill the list.
    if (hasName(invitations_, invitation->name)) return kConsumed;
    invitations_.push_back(std::move(*invitation));
    if (invitations_.size() > kMostPending) invitations_.erase(invitations_.begin());
    updateNoticeCount();
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_FAST_APPLY_RESPONSE(const netMessage& message) {
    kQuickResultStrings.show(message.recog());
    return kConsumed;
}

int TeamMgr::handle_MSG_SC_TEAM_NEAR_PLAYER_RESPONSE(const netMessage& message) {
    // As with the members, a body that does not parse leaves this list empty.
    nearby_.clear();
    auto nearby = parseNearby(message.body());
    if (!nearby) return kBadBody;
    nearby_ = std::move(*nearby);
    // The list is kept even with no window open, and a window shown later draws from it.
    if (nearWindow_) nearWindow_->UpdatePanelView();
    return kConsumed;
}
