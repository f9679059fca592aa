// Runs the skill effects that are playing, and reads each effect's description once.
#pragma once

#include <map>
#include <vector>

#include "world/skills/skill_present.h"

class skillManager {
public:
    using skillDesc = EffectDescription;

    static skillManager* Inst();

    skillPresent CreateSkillPresent(int effectId);
    void LaunchSkill(skillPresent present, const SkillFlight& flight);
    void Tick(float dt);

private:
    std::map<int, skillDesc> descriptions_;
    // By value, so that a new one takes the memory of one that has finished.
    std::vector<skillPresent> active_;
};
