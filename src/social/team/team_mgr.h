// The player's team.
#pragma once

#include "common/kit/net_mgr.h"

enum class TeamRole { None, Leader, Member };

struct TeamMemberInfo {
    std::string name;
    int job = 0;
    int level = 0;
};

class TeamMgr : public NetMgr {
public:
    static TeamMgr* Inst();

    TeamRole role() const;
    void CloseTeamNearLayer();
    void Send_MSG_CS_TEAM_LEAVE();
    void Send_MSG_CS_TEAM_INVITE_REQUEST(std::string_view name);
    void Send_MSG_CS_TEAM_APPLY(std::string_view name);
    void Send_MSG_CS_TEAM_SUB_REQUEST(std::string_view name);
    void Send_MSG_CS_TEAM_DELIVER_REQUEST(std::string_view name);
    const std::vector<TeamMemberInfo>& members() const;
    void CreateTeamLayer(bool hasApplicants);
    void CreateTeamNearLayer();
    void Send_MSG_CS_TEAM_CREATE_REQUEST();
    void Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
};
