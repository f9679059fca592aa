// The monsters in view, and which of them the main player has summoned.
#pragma once

#include "world/actors/actor_registry.h"
#include "world/actors/game_actor_monster.h"

class monsterManager : public ActorRegistry<gameActorMonster> {
public:
    static constexpr int kNoSummon = -1;

    static monsterManager* Inst();

    // The monster must have its name by now. 1, or -1 for null and for an unknown id.
    int AddMonster(gameActorMonster* monster);
    int RmvMonster(int id);
    // The looks by name stay.
    void Cleanup();
    int ownSummonId() const { return ownSummonId_; }

    gameActorMonster* FindOneMonsterInCurrViewFieldById(int id) const { return find(id); }
    // The special ones, known by their names, are those that nobody attacks unasked.
    List FindMonsterInCurrViewField(bool withoutOwnSummon, bool withoutSpecial) const;
    List FindMonsterInCurrViewField(int animationId) const;
    List FindMonsterInCurrViewField(std::string_view name) const;
    // The living ones on the eight neighbouring cells.
    int CountMonsterOfAround(int column, int row) const;
    int CountMonsterOfAround(int id) const;
    // The look of the last monster seen with that name, or -1.
    int GetMonsterAnimIDByName(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> looksByName_;
    int ownSummonId_ = kNoSummon;
};
