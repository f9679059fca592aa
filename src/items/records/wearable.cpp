/*
 * Compares an item type's job, sex and level limits with the main player's, where kAnyJob and
 * kAnySex suit everyone and an equal level is enough.
 */
#include "items/records/wearable.h"

#include "world/player/player_property_mgr.h"

bool suitsPlayer(const ItemDataMgr::ItemInfo& type) {
    auto* player = PlayerPropertyMgr::Inst();
    return (type.requiredJob() == ItemDataMgr::kAnyJob || type.requiredJob() == player->GetSample()->job) &&
           (type.sex == ItemDataMgr::kAnySex || type.sex == player->GetRoleSex());
}

bool playerMayWear(const ItemDataMgr::ItemInfo& type) {
    return suitsPlayer(type) && PlayerPropertyMgr::Inst()->GetSample()->level >= type.requiredLevel();
}
