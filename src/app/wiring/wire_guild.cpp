#include "app/wiring/wiring.h"
#include "guild/guild_mgr.h"

namespace app {

void wireGuild(WorldSteps& steps) {
    steps.handOver<GuildMgr>(Enter::GuildMgr);
}

}  // namespace app
