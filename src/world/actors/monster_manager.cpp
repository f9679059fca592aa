/*
 * Registers monsters by id, remembers which one the main player has summoned, and answers searches
 * by look, name and neighbourhood. AddMonster recognises the summon by comparing names, so the
 * main player must exist and be named before it. The searches rely on the id stored then.
 */
#include "world/actors/monster_manager.h"

#include <algorithm>

#include "base/text.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "world/actors/direction.h"
#include "world/actors/player_manager.h"

namespace {

constexpr int kAlwaysLabelledName = 4629;
constexpr std::array kSpecialNames{990200, 990201, 990202};

bool isSpecial(const gameActor& monster) {
    return std::ranges::any_of(kSpecialNames,
                               [&](int text) { return base::contains(monster.GetName(), tr(text)); });
}

}  // namespace

monsterManager* monsterManager::Inst() {
    return base::singleton<monsterManager>();
}

int monsterManager::AddMonster(gameActorMonster* monster) {
    if (!monster) return kNoActor;
    const auto& name = monster->GetName();
    actors_[monster->GetID()] = monster;
    // A later monster of the same name overwrites the look.
    looksByName_[name] = monster->GetAnimationID();

    const auto* master = playerManager::Inst()->mainPlayer();
    // An unnamed main player is ruled out first, because an empty text is part of every name.
    if (master && !master->GetName().empty() && base::contains(name, master->GetName())) {
        ownSummonId_ = monster->GetID();
    }
    const bool labelled = monster->GetID() == ownSummonId_ || base::contains(name, tr(kAlwaysLabelledName));
    monster->SetHpBarVisible(labelled);
    monster->SetNameVisible(labelled);
    return kDone;
}

int monsterManager::RmvMonster(int id) {
    if (!actors_.erase(id)) return kNoActor;
    // Forgets the summon only if it is the one leaving, so that no later monster with this id
    // passes for it.
    if (id == ownSummonId_) ownSummonId_ = kNoSummon;
    return kDone;
}

void monsterManager::Cleanup() {
    actors_.clear();
    ownSummonId_ = kNoSummon;
}

monsterManager::List monsterManager::FindMonsterInCurrViewField(bool withoutOwnSummon,
                                                                bool withoutSpecial) const {
    return select([&](const gameActor& monster) {
        // Each flag excludes its own group; with both false every monster is returned.
        return !(withoutOwnSummon && monster.GetID() == ownSummonId_) &&
               !(withoutSpecial && isSpecial(monster));
    });
}

monsterManager::List monsterManager::FindMonsterInCurrViewField(int animationId) const {
    return select(
        [animationId](const gameActor& monster) { return monster.GetAnimationID() == animationId; });
}

monsterManager::List monsterManager::FindMonsterInCurrViewField(std::string_view name) const {
    return select([name](const gameActor& monster) { return monster.GetName() == name; });
}

int monsterManager::CountMonsterOfAround(int column, int row) const {
    return static_cast<int>(std::ranges::count_if(actors_, [&](const auto& entry) {
        const gameActor& monster = *entry.second;
        // Around {5, 5} a monster on {6, 6} counts, but one on {7, 5} or on {5, 5} itself does
        // not. The overload by id therefore leaves out the monster it asks about.
        return monster.GetAction() != kActionDie && stepsBetween(monster.cell(), {column, row}) == 1;
    }));
}

int monsterManager::CountMonsterOfAround(int id) const {
    const auto* monster = find(id);
    return monster ? CountMonsterOfAround(monster->GetMapX(), monster->GetMapY()) : 0;
}

int monsterManager::GetMonsterAnimIDByName(std::string_view name) const {
    // The pointer tells an unknown name from a stored look of 0.
    const int* look = findOrNull(looksByName_, name);
    return look ? *look : -1;
}
