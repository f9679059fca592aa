/*
 * Shows a row for each team member, or two buttons when the rebuild yields no rows. attach must
 * run before redraw, since it stores the list and the count label and sets up the rows with their
 * tap handler. Tapping a row opens a menu chosen by whose row it is, the player's role in the team
 * and the player's guild position.
 */
#include "hud/missions/tracker_team_list.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kLowestInvitingRank = 3;

std::string trackerImage(std::string_view name) {
    return uiImage("layers_ui/main_mission/" + std::string(name));
}

bool isMainPlayer(std::string_view name) {
    return name == PlayerPropertyMgr::Inst()->playerName();
}

// The player's own row is settled first, whatever the rank. For others, a leader at guild position
// 2 gets the inviting leader menu, while position 0 or 4 gives the plain one.
FuncBtnMgr::MenuType menuFor(std::string_view name) {
    if (isMainPlayer(name)) return FuncBtnMgr::kOwnTeamRowMenu;
    const int position = GuildMgr::Inst()->guildInfo().position;
    const bool ranked = position >= 1 && position <= kLowestInvitingRank;
    if (TeamMgr::Inst()->role() == TeamRole::Leader) {
        return ranked ? FuncBtnMgr::kTeamLeaderInvitingMenu : FuncBtnMgr::kTeamLeaderMenu;
    }
    return ranked ? FuncBtnMgr::kTeamMemberInvitingMenu : FuncBtnMgr::kTeamMemberMenu;
}

// The window opens at once, without waiting for the answer to the request.
void findNearbyPlayers() {
    TeamMgr::Inst()->Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
    TeamMgr::Inst()->CreateTeamNearLayer();
}

}  // namespace

void TrackerTeamList::attach(ListView& list, Text& memberCount) {
    // Only pointers are kept, so both widgets must outlive their use here.
    list_ = &list;
    list_->setGap(1);
    memberCount_ = &memberCount;
    rows_.attach(list,
                 {.jobIcon = uiImage("public_ui/p_job_icon_%d"),
                  .jobIconScale = 0.8f,
                  .levelColor = kWhite,
                  .firstTag = 1,
                  .outOfView = PartyRows::OutOfView::kGreyRow},
                 [](const std::string& name, const Touch& touch) {
                     // The menu is chosen at the tap, so a changed role or rank counts without a
                     // redraw.
                     FuncBtnMgr::Inst()->SetFuncLayerType(-1, name, menuFor(name), touch.start);
                 });
}

void TrackerTeamList::redraw() {
    memberCount_->setText(base::format("[%d/5]", TeamMgr::Inst()->members().size()));
    if (rows_.rebuild() == 0) addTeamButtons();
}

void TrackerTeamList::addTeamButtons() {
    const auto add = [this](int index, std::function<void()> action) {
        // Index 0 names the button mission_team_btn_0 and gives it the images ending in _0_0, _0_1
        // and _0_2.
        const std::string name = numbered("mission_team_btn_", index);
        auto* button = list_->pushItem(
            make<Button>(trackerImage(name + "_0"), trackerImage(name + "_1"), trackerImage(name + "_2")));
        button->setName(name);
        button->onTap(std::move(action));
        list_->pushItem(make<Image>(trackerImage("mission_team_line")));
    };
    add(0, [] { TeamMgr::Inst()->Send_MSG_CS_TEAM_CREATE_REQUEST(); });
    add(1, findNearbyPlayers);
}
