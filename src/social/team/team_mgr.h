// The client's copy of the player's team: the members, the player's role in it, the requests to join, the
// nearby players, and the three team windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "social/team/team_protocol.h"

class TeamApplyLayer;
class TeamLayer;
class TeamNearLayer;

enum class TeamRole { None, Leader, Member };

class TeamMgr : public NetMgr {
public:
    using ApplyMemmber = team::Request;

    static TeamMgr* Inst();
    TeamMgr();

    TeamRole role() const { return role_; }
    // In the order of the last member list.
    const std::vector<TeamMemberInfo>& members() const { return members_; }
    // Each list keeps at most this many requests, the newest.
    static constexpr size_t kMostPending = 50;

    // In arrival order, unique by name.
    const std::vector<ApplyMemmber>& applications() const { return applications_; }
    const std::vector<ApplyMemmber>& invitations() const { return invitations_; }
    // The last nearby list, which may name the player.
    const std::vector<TeamNearInfo>& nearby() const { return nearby_; }

    // The tab that opens it may know of applicants; the window shows the same either way.
    TeamLayer* CreateTeamLayer(bool hasApplicants = false);
    void CloseTeamLayer();
    // Shows it, and redraws it.
    TeamNearLayer* CreateTeamNearLayer();
    // Only hides it while the team window is open.
    void CloseTeamNearLayer();
    TeamApplyLayer* CreateTeamApplyLayer();
    void CloseTeamApplyLayer();

    void Send_MSG_CS_TEAM_AUTO_QUERY_REQUEST();
    void Send_MSG_CS_TEAM_AUTO_SET_REQUEST(bool on);
    void Send_MSG_CS_TEAM_CREATE_REQUEST();
    void Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
    void Send_MSG_CS_TEAM_FAST_APPLY_REQUEST();
    void Send_MSG_CS_TEAM_FAST_INVITE_REQUEST();
    void Send_MSG_CS_TEAM_INVITE_REQUEST(std::string_view name);
    void Send_MSG_CS_TEAM_INVITE_AGREE(std::string_view inviter);
    void Send_MSG_CS_TEAM_APPLY(std::string_view name);
    void Send_MSG_CS_TEAM_APPLY_CONFIRM(std::string_view name);
    void Send_MSG_CS_TEAM_LEAVE();
    void Send_MSG_CS_TEAM_DISSOLVE();
    void Send_MSG_CS_TEAM_SUB_REQUEST(std::string_view name);
    void Send_MSG_CS_TEAM_DELIVER_REQUEST(std::string_view name);

    // Each removes the first request of that name.
    void RmvName(std::string_view name);
    void removeInviteName(std::string_view name);
    void ClearApplyListData();
    void ClearInviteListData();
    // The role stays as it is.
    void ClearTeamData();

private:
    int handle_MSG_SC_TEAM_AUTO_RESPONSE(const netMessage& message);
    int handle_MSG_CS_TEAM_CREATE_SUCCESS_RESPONSE(const netMessage& message);
    int handle_MSG_CS_TEAM_CREATE_FAIL_RESPONSE(const netMessage& message);
    int handle_MSG_SC_TEAM_CHANGE_COUNT(const netMessage& message);
    int handle_MSG_SC_TEAM_ADD_SUCCESS(const netMessage& message);
    int handle_MSG_SC_TEAM_SUB_SUCCESS(const netMessage& message);
    int handle_MSG_SC_TEAM_ADD_FAIL(const netMessage& message);
    int handle_MSG_SC_TEAM_SUB_FAIL(const netMessage& message);
    int handle_MSG_SC_TEAM_CANCEL(const netMessage& message);
    int handle_MSG_SC_TEAM_UPDATE_MEMBER(const netMessage& message);
    int handle_MSG_SC_TEAM_INVITE(const netMessage& message);
    int handle_MSG_SC_TEAM_FAST_APPLY_RESPONSE(const netMessage& message);
    int handle_MSG_SC_TEAM_NEAR_PLAYER_RESPONSE(const netMessage& message);

    int addApplication(std::string_view body);
    void redrawTeam();
    void redrawApplications();

    WindowSlot<TeamLayer> teamWindow_;
    WindowSlot<TeamNearLayer> nearWindow_;
    WindowSlot<TeamApplyLayer> applyWindow_;
    std::vector<TeamMemberInfo> members_;
    std::vector<ApplyMemmber> applications_;
    std::vector<ApplyMemmber> invitations_;
    std::vector<TeamNearInfo> nearby_;
    TeamRole role_ = TeamRole::None;
};
