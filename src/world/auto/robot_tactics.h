// Which skill the robot uses next, by job.
#pragma once

#include <functional>
#include <optional>

struct FightSituation {
    int job = 0;
    // Learned, ready and affordable.
    std::function<bool(int skillId)> isAble;
    bool knowsSkills = true;
    int monstersAroundPlayer = 0;
    int monstersAroundTarget = 0;
    bool hasShield = false;
    bool hasSummon = false;
    bool hasHolyArmour = false;
    bool targetLacksPoison = false;
};

// Nothing when a wizard or a taoist can cast none of its spells just now.
std::optional<int> chooseRobotSkill(const FightSituation& situation);
