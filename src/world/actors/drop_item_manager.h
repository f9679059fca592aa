// The items on the ground, by id and by cell.
#pragma once

#include "world/actors/actor_registry.h"
#include "world/actors/game_actor_drop_item.h"

class dropItemManager : public ActorRegistry<gameActorDropItem> {
public:
    static constexpr int kAny = -1;

    static dropItemManager* Inst();

    // The item must have its cell by now. 1, or -1 for null.
    int AddDropItem(gameActorDropItem* item);
    // 1; -1 for an unknown id; -2 when another item of that cell has taken the cell's entry with it.
    int RmvDropItem(int id);
    void Cleanup();

    gameActorDropItem* FindDropItemById(int id) const { return find(id); }
    // The last one to have fallen on that cell.
    gameActorDropItem* FindDropItemInMapXY(int column, int row) const;
    List FindDropItemInCurrViewField() const { return all(); }
    // Those at most `maxDistance` steps from the main player that `ownerId` may pick up; either may be kAny.
    List FindDropItemInCurrViewField(int maxDistance, bool nearestFirst, int ownerId) const;

private:
    std::map<int32_t, gameActorDropItem*> byCell_;
};
