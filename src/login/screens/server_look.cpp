/*
 * Turns a server's state into a name colour, a ball picture and a yes or no to choosing it.
 * Maintenance is the one state that closes a server, so an unknown state still counts as open.
 */
#include "login/screens/server_look.h"

#include "common/kit/ui_paths.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/image.h"

namespace login {
namespace {

constexpr int kChooseServerText = 20407;
constexpr int kMaintenanceText = 20410;

// By state.
constexpr std::string_view kBalls[] = {"login_green_ball", "login_orange_ball", "login_red_ball",
                                       "login_gray_ball"};

}  // namespace

std::string loginImage(std::string_view name) {
    return uiImage(std::string("layers_ui/login_layer_x/").append(name));
}

engine::Color nameColor(const ServerInfo& server) {
    return server.state == ServerInfo::kMaintenance ? kClosedColor : kOpenColor;
}

void showState(engine::Image& ball, const ServerInfo& server) {
    // The state indexes the table directly, so both ends are checked; std::ssize is signed, which
    // keeps the comparison free of sign conversion.
    if (server.state >= 0 && server.state < std::ssize(kBalls))
        ball.setImage(loginImage(kBalls[server.state]));
}

bool checkOpen(const ServerInfo* server) {
    if (server && server->state != ServerInfo::kMaintenance) return true;
    MessageMgr::Inst()->ShowSystemMsg(tr(server ? kMaintenanceText : kChooseServerText));
    return false;
}

}  // namespace login
