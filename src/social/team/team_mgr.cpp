#include "social/team/team_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

TeamMgr* TeamMgr::Inst() {
    return base::singleton<TeamMgr>();
}

TeamRole TeamMgr::role() const {
    NOT_BUILT();
    return TeamRole::None;
}

void TeamMgr::CloseTeamNearLayer() {
    NOT_BUILT();
}

void TeamMgr::Send_MSG_CS_TEAM_LEAVE() {
    NOT_BUILT();
}

void TeamMgr::Send_MSG_CS_TEAM_INVITE_REQUEST(std::string_view) {
    NOT_BUILT();
    showUnavailable();
}

void TeamMgr::Send_MSG_CS_TEAM_APPLY(std::string_view) {
    NOT_BUILT();
    showUnavailable();
}

void TeamMgr::Send_MSG_CS_TEAM_SUB_REQUEST(std::string_view) {
    NOT_BUILT();
}

void TeamMgr::Send_MSG_CS_TEAM_DELIVER_REQUEST(std::string_view) {
    NOT_BUILT();
}

const std::vector<TeamMemberInfo>& TeamMgr::members() const {
    NOT_BUILT();
    static const std::vector<TeamMemberInfo> none;
    return none;
}

void TeamMgr::CreateTeamLayer(bool) {
    NOT_BUILT();
    showUnavailable();
}

void TeamMgr::CreateTeamNearLayer() {
    NOT_BUILT();
    showUnavailable();
}

void TeamMgr::Send_MSG_CS_TEAM_CREATE_REQUEST() {
    NOT_BUILT();
    showUnavailable();
}

void TeamMgr::Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST() {
    NOT_BUILT();
}
