// How a game server is shown, and whether it can be chosen, on the server panel and in the list alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/geometry.h"
#include "login/flow/login_protocol.h"

namespace login {

constexpr engine::Color kOpenColor{255, 228, 162};
constexpr engine::Color kClosedColor{123, 123, 123};

// A picture of the login layer's folder.
std::string loginImage(std::string_view name);

engine::Color nameColor(const ServerInfo& server);
// Leaves the ball as it is for an unknown state.
void showState(engine::Image& ball, const ServerInfo& server);

// Tells the player when there is no server or it is in maintenance.
bool checkOpen(const ServerInfo* server);

}  // namespace login
