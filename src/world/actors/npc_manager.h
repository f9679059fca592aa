// The NPCs in view, and which of them keep a warehouse or a shop.
#pragma once

#include "world/actors/actor_registry.h"
#include "world/actors/game_actor_npc.h"

class npcManager : public ActorRegistry<gameActorNpc> {
public:
    static npcManager* Inst();

    // The NPC must have its name by now. 1, or -1 for null and for an unknown id.
    int AddNpc(gameActorNpc* npc);
    int RmvNpc(int id);
    void Cleanup();

    gameActorNpc* FindOneNpcInCurrViewFieldById(int id) const { return find(id); }
    List FindNpcInCurrViewField() const { return all(); }
    // The nearest to that cell; of equally near ones, the first to have come into view.
    gameActorNpc* FindOneNpcInCurrViewFieldByName(std::string_view name, int column, int row) const;

    static bool IsStorageNPC(const gameActorNpc& npc);
    static bool IsBattleShopNPC(const gameActorNpc& npc);
    static bool IsShopNPC(const gameActorNpc& npc);
    static bool IsSynthesisNPC(const gameActorNpc& npc);

private:
    std::multimap<std::string, gameActorNpc*, std::less<>> byName_;
};
