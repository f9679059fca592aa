/*
 * Hands the guild manager its connection on entering and lets HintMgr obtain the guild boss box
 * through a hook, as a plain node reference.
 */
#include "app/wiring/wiring.h"
#include "common/hints/hint_mgr.h"
#include "guild/guild_boss_hint_layer.h"
#include "guild/guild_mgr.h"

namespace app {

void wireGuild(WorldSteps& steps) {
    steps.handOver<GuildMgr>(Enter::GuildMgr);
    HintMgr::Inst()->hooks.makeGuildBossBox = [](const std::string& name,
                                                 int bossIndex) -> engine::Ref<engine::Node> {
        return GuildBossHintLayer::create(name, bossIndex);
    };
}

}  // namespace app
