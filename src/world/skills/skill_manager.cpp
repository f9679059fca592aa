/*
 * Reads an effect's description on first use, builds presents from the kept copy, and advances the
 * launched ones.
 */
#include "world/skills/skill_manager.h"

#include "base/lifetime.h"

skillManager* skillManager::Inst() {
    return base::singleton<skillManager>();
}

skillPresent skillManager::CreateSkillPresent(int effectId) {
    const auto [entry, isNew] = descriptions_.try_emplace(effectId);
    if (isNew) entry->second = skillDescLoad(effectId);
    return skillPresent(entry->second);
}

void skillManager::LaunchSkill(skillPresent present, const SkillFlight& flight) {
    active_.emplace_back(std::move(present)).Launch(flight);
}

void skillManager::Tick(float dt) {
    // erase moves the next present into this place, so the iterator steps on only when nothing was
    // removed.
    for (auto present = active_.begin(); present != active_.end();)
        present = present->Tick(dt) ? active_.erase(present) : present + 1;
}
