// The players in view, the main player among them.
#pragma once

#include "world/actors/actor_registry.h"
#include "world/actors/game_actor_player.h"

class playerManager : public ActorRegistry<gameActorPlayer> {
public:
    static playerManager* Inst();

    // -1 until the main player is created.
    int mainPlayerId() const { return mainPlayerId_; }
    void setMainPlayerId(int id) { mainPlayerId_ = id; }
    // Null while it has no actor.
    gameActorPlayer* mainPlayer() const;

    // 1, or -1 for null and for an unknown id.
    int AddPlayer(gameActorPlayer* player);
    int RmvPlayer(int id);
    void Cleanup() { actors_.clear(); }

    List FindPlayerInCurrViewField(bool withoutMainPlayer) const;
    gameActorPlayer* FindOnePlayerInCurrViewFieldById(int id) const { return find(id); }
    gameActorPlayer* FindOnePlayerInCurrViewFieldByName(std::string_view name) const;

private:
    int mainPlayerId_ = -1;
};
