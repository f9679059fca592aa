/*
 * Shows the chosen server and starts the platform login for it. Taps lead to other views through
 * LoginMgr, or to logIn, which asks the host for a login. Each refresh goes through
 * UpdatePanelInfo, which may first log in by itself after a role switch and then draws the server.
 */
#include "login/screens/login_info_panel.h"

#include "common/messages/message_mgr.h"
#include "common/state/game_enviroment.h"
#include "engine/io/settings.h"
#include "engine/ui/widgets.h"
#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "login/screens/server_look.h"
#include "platform/host_bridge.h"

namespace {

// Set before a restart by a player who wants another role of the same server.
constexpr const char* kSwitchRoleKey = "switch_role";

void logIn() {
    // The host is asked only if the selected server passes this check.
    if (login::checkOpen(gameLoginIn::Inst()->GetSelectedServerInfo())) {
        platform::HostBridge::Inst()->send("accountLogin");
    }
}

}  // namespace

bool LoginInfoPanel::init() {
    layout().get("txt_account")->setVisible(false);
    layout().get("btn_return")->setVisible(false);
    layout().get("btn_return")->onTap([] { LoginMgr::Inst()->SetShowType(LoginView::Account); });
    layout().get("show_bg")->onTap([] { LoginMgr::Inst()->SetShowType(LoginView::ServerList); });
    layout().get("btn_notice")->onTap([] { MessageMgr::Inst()->ShowSysAnnounce(); });
    layout().get("login")->onTap(logIn);
    SetVersion(gameEnviroment::Inst()->packageVersion());
    return true;
}

void LoginInfoPanel::SetVersion(std::string_view version) {
    layout().get<engine::Text>("version")->setText(version);
}

void LoginInfoPanel::UpdatePanelInfo() {
    gameLoginIn* sequence = gameLoginIn::Inst();
    // While no server name is set the flag stays, so the automatic login waits for a later
    // refresh.
    if (engine::settings::getBool(kSwitchRoleKey) && !sequence->serverName().empty()) {
        // Cleared before logging in, so that the next refresh does not log in again.
        engine::settings::setBool(kSwitchRoleKey, false);
        // The selection has to precede logIn, which reads the selected server.
        sequence->SetSelectedServerID(gameLoginIn::lastServerName());
        logIn();
    }
    showServer();
}

void LoginInfoPanel::showServer() {
    const gameLoginIn* sequence = gameLoginIn::Inst();
    auto* name = layout().get<engine::Text>("txt_info");
    name->setText(sequence->serverName().empty() ? gameLoginIn::lastServerName() : sequence->serverName());
    // A name that is not in the server list is still shown, but colour and state image stay as
    // they were.
    if (const auto* server = sequence->GetServerInfoByName(name->text())) {
        name->setColor(login::nameColor(*server));
        login::showState(*layout().get<engine::Image>("img_state"), *server);
    }
}
