/*
 * Files each item under its id and under its cell. An item must keep its cell between AddDropItem
 * and RmvDropItem, because the removal looks the cell up again.
 */
#include "world/actors/drop_item_manager.h"

#include <algorithm>

#include "world/actors/direction.h"
#include "world/actors/player_manager.h"

namespace {

constexpr int kNoCellEntry = -2;

}  // namespace

dropItemManager* dropItemManager::Inst() {
    return base::singleton<dropItemManager>();
}

int dropItemManager::AddDropItem(gameActorDropItem* item) {
    if (!item) return kNoActor;
    actors_[item->GetID()] = item;
    byCell_[item->cell().packed()] = item;
    return kDone;
}

int dropItemManager::RmvDropItem(int id) {
    const auto* item = find(id);
    if (!item) return kNoActor;
    actors_.erase(id);
    // Erases by cell, whichever item the entry names: with items 7 and 8 on one cell, removing 7
    // returns 1 and removing 8 then returns -2.
    return byCell_.erase(item->cell().packed()) ? kDone : kNoCellEntry;
}

void dropItemManager::Cleanup() {
    actors_.clear();
    byCell_.clear();
}

gameActorDropItem* dropItemManager::FindDropItemInMapXY(int column, int row) const {
    const auto found = byCell_.find(pathFind::PathPoint(column, row).packed());
    return found != byCell_.end() ? found->second : nullptr;
}

dropItemManager::List dropItemManager::FindDropItemInCurrViewField(int maxDistance, bool nearestFirst,
                                                                   int ownerId) const {
    const auto* player = playerManager::Inst()->mainPlayer();
    const auto distance = [player](const gameActor* item) {
        return stepsBetween(item->cell(), player->cell());
    };
    auto items = select([&](const gameActorDropItem& item) {
        // Without a main player a distance limit lets nothing through, while kAny still passes the
        // item on to the owner test.
        const bool near = maxDistance == kAny || (player && distance(&item) <= maxDistance);
        return near && (ownerId == kAny || item.mayBePickedBy(ownerId));
    });
    if (nearestFirst && player) std::ranges::stable_sort(items, {}, distance);
    return items;
}
