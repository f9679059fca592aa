/*
 * Makes a tap on the layout's button open the game leader layer.
 */
#include "hud/main/guild_book_panel.h"

#include "engine/ui/widget.h"
#include "hud/guide/game_leader_mgr.h"

bool GuildBookPanel::init() {
    layout().get("btn")->onTap([] { GameLeaderMgr::Inst()->CreateGameLeaderLayer(0); });
    return true;
}
