/*
 * Registers the players in view by id and searches them. The main player is kept as an id and
 * looked up through actorManager, so mainPlayer does not depend on AddPlayer, and Cleanup leaves
 * the id set.
 */
#include "world/actors/player_manager.h"

#include "world/actors/actor_manager.h"

playerManager* playerManager::Inst() {
    return base::singleton<playerManager>();
}

gameActorPlayer* playerManager::mainPlayer() const {
    return actorManager::Inst()->GetActor<gameActorPlayer>(mainPlayerId_);
}

int playerManager::AddPlayer(gameActorPlayer* player) {
    if (!player) return kNoActor;
    // A player with a known id replaces the former entry.
    actors_[player->GetID()] = player;
    return kDone;
}

int playerManager::RmvPlayer(int id) {
    return actors_.erase(id) ? kDone : kNoActor;
}

playerManager::List playerManager::FindPlayerInCurrViewField(bool withoutMainPlayer) const {
    return select(
        [&](const gameActor& player) { return !withoutMainPlayer || player.GetID() != mainPlayerId_; });
}

gameActorPlayer* playerManager::FindOnePlayerInCurrViewFieldByName(std::string_view name) const {
    const auto named = select([name](const gameActor& player) { return player.GetName() == name; });
    // Of several namesakes, the first in the selected list is taken.
    return named.empty() ? nullptr : named.front();
}
