/*
 * Keeps each NPC under its id and again under its name, so that the nearest of several namesakes
 * can be found. Both indexes must change together. The role checks compare the whole name with a
 * text from the string table.
 */
#include "world/actors/npc_manager.h"

#include <algorithm>

#include "common/tables/string_table.h"
#include "world/actors/direction.h"

namespace {

constexpr int kStorageKeeperName = 20001;
constexpr int kBattleShopKeeperName = 20620;
constexpr int kShopKeeperName = 20630;
constexpr int kSynthesistName = 51301;

}  // namespace

npcManager* npcManager::Inst() {
    return base::singleton<npcManager>();
}

int npcManager::AddNpc(gameActorNpc* npc) {
    if (!npc) return kNoActor;
    // emplace would keep the former NPC under a known id, while the name index would hold both.
    RmvNpc(npc->GetID());
    actors_.emplace(npc->GetID(), npc);
    byName_.emplace(npc->GetName(), npc);
    return kDone;
}

int npcManager::RmvNpc(int id) {
    const auto* npc = find(id);
    if (!npc) return kNoActor;
    actors_.erase(id);
    // Matches the pointer, not the name, so namesakes stay.
    std::erase_if(byName_, [npc](const auto& entry) { return entry.second == npc; });
    return kDone;
}

void npcManager::Cleanup() {
    actors_.clear();
    byName_.clear();
}

gameActorNpc* npcManager::FindOneNpcInCurrViewFieldByName(std::string_view name, int column, int row) const {
    const auto [first, last] = byName_.equal_range(name);
    // From {10, 10}, an NPC on {12, 10} at 4 beats one on {10, 13} at 9. Equal names keep their
    // order of insertion, and min_element returns the first of equals, or `last` when nobody has
    // the name.
    const auto nearest = std::ranges::min_element(first, last, {}, [&](const auto& entry) {
        return squaredDistance(entry.second->cell(), {column, row});
    });
    return nearest != last ? nearest->second : nullptr;
}

bool npcManager::IsStorageNPC(const gameActorNpc& npc) {
    return npc.GetName() == tr(kStorageKeeperName);
}

bool npcManager::IsBattleShopNPC(const gameActorNpc& npc) {
    return npc.GetName() == tr(kBattleShopKeeperName);
}

bool npcManager::IsShopNPC(const gameActorNpc& npc) {
    return npc.GetName() == tr(kShopKeeperName);
}

bool npcManager::IsSynthesisNPC(const gameActorNpc& npc) {
    return npc.GetName() == tr(kSynthesistName);
}
