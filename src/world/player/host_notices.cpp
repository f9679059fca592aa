/*
 * Tells the host, through HostBridge, that the main player has entered the game or reached a new
 * level. The entry notice draws on the login, the role list, the player's actor and the sample.
 * For a role just created, fixed starting values replace those of the sample, and the creation
 * time comes from the login.
 */
#include "world/player/host_notices.h"

#include <algorithm>

#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "platform/host_bridge.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_sample.h"

namespace {

// 0 when the role list lacks the chosen role.
int64_t listedCreationTime() {
    const auto& roles = LoginMgr::Inst()->roles();
    const auto role = std::ranges::find(roles, LoginMgr::Inst()->chosenRole(), &LoginMgr::RoleInfo::name);
    return role != roles.end() ? role->creationTime : 0;
}

}  // namespace

void notifyEnteredGame(const PlayerSample& sample) {
    const gameLoginIn& login = *gameLoginIn::Inst();
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    // The actor may not exist yet; the name then comes from the login, and the guild is sent
    // empty.
    const std::string& name = player ? player->GetName() : login.roleName();
    const bool isNew = login.isNewRole();
    platform::HostBridge::Inst()->send(
        "onEnterGame", {
                           {"zoneId", std::to_string(login.serverIndex())},
                           {"zoneName", login.serverName()},
                           {"roleId", name},
                           {"roleName", name},
                           {"roleLevel", std::to_string(isNew ? 1 : sample.level)},
                           {"roleVIPLev", std::to_string(isNew ? 1 : sample.vipLevel)},
                           {"roleBalance", std::to_string(isNew ? 0 : sample.ingots)},
                           {"roleGuild", isNew || !player ? std::string() : player->guildName()},
                           {"roleCTime", isNew ? login.roleCreationTime() : listedCreationTime()},
                       });
}

void notifyLevelChanged(int level) {
    // The level goes out as a number here, while onEnterGame sends it as text.
    platform::HostBridge::Inst()->send("onLevelChanged", {{"curr_level", level}});
}
