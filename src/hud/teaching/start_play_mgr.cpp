/*
 * Keeps in the settings the name of the role still to be greeted, and tells from it whether the
 * start screen is due.
 */
#include "hud/teaching/start_play_mgr.h"

#include "engine/io/settings.h"
#include "hud/teaching/start_play_layer.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr const char* kRoleNameKey = "StartPlayRoleName";
constexpr int kLayerZ = 99;

}  // namespace

StartPlayMgr* StartPlayMgr::inst() {
    return base::singleton<StartPlayMgr>();
}

void StartPlayMgr::setStartPlayRoleName(const std::string& name) {
    engine::settings::setString(kRoleNameKey, name);
}

bool StartPlayMgr::isNeedOpenStartPlayLayer() const {
    const std::string name = engine::settings::getString(kRoleNameKey);
    // An empty stored name means that nobody is waiting. Without that test it would match an empty
    // player name.
    return !layer_ && !name.empty() && name == PlayerPropertyMgr::Inst()->playerName();
}

void StartPlayMgr::CreateStartPlayLayer() {
    layer_.openIn(*UINode::Inst(), kLayerZ);
}
