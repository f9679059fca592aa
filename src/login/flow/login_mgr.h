// The controller of the login screens: it owns the roles and the announcements, and decides which view shows.
#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/time/timers.h"
#include "login/flow/login_protocol.h"

class LoginScene;

enum class LoginView { None = -1, Account, Server, ServerList, RoleCreation, RoleChoice };

class LoginMgr : public engine::TimerOwner {
public:
    using RoleInfo = login::RoleInfo;

    static LoginMgr* Inst();

    engine::Ref<engine::Scene> createLoginScene();
    LoginView showType() const { return showType_; }
    void SetShowType(LoginView view);
    void UpdateLoginInfoPanel();
    // Back one view, from the role screen only.
    void ReturnLogic();
    // The role screen is of no use without a connection.
    void leaveRoleScreen();

    const std::vector<RoleInfo>& roles() const { return roles_; }
    const std::string& chosenRole() const { return chosenRole_; }
    void chooseRole(std::string name) { chosenRole_ = std::move(name); }
    void CreateRole(const RoleInfo& role);
    void RemoveRole(const std::string& name);
    // Asks for the game server of the chosen role, if there is one.
    void EnterGame();
    // Leaves the login screens for the world.
    void ChangeScene();

    void handle_MSG_SC_RESPOINSE_SERVICE_LIST();
    void handle_MSG_SC_RESPOINSE_ROLE_INFO(std::vector<RoleInfo> roles);
    void handle_MSG_SC_NETWORK_FORBID_LOGIN();
    void RemoveRoleResponse(bool removed);
    static void ShowCreateError(int reason);
    static void ShowHintInfo(std::string_view text);

    // Fetches the announcements and opens their panel, unless `open` is false: then they wait behind the
    // announcement buttons.
    void requestAnnouncements(bool open = true);
    void PushOneAnnounce(std::string text);
    // The first announcement that was not shown yet, which now counts as shown; empty when there is none.
    std::string GetAnnounce();
    void ResetAnnounce() { announcementsShown_ = 0; }

private:
    void onAnnounceRequestCompleted(const std::string& json, bool open);

    base::Weak<LoginScene> scene_;
    LoginView showType_ = LoginView::Server;
    std::vector<RoleInfo> roles_;
    std::string chosenRole_;
    std::string roleBeingDeleted_;
    std::vector<std::string> announcements_;
    size_t announcementsShown_ = 0;
};

// Lets every chat channel through again, as a new player finds them.
void resetChatFilters();
