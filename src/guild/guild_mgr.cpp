#include "guild/guild_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

GuildMgr* GuildMgr::Inst() {
    return base::singleton<GuildMgr>();
}

void GuildMgr::UpdateMoney() {
    NOT_BUILT();
}
