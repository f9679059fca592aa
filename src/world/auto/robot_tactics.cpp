/*
 * Chooses the robot's next skill from a snapshot of the fight, by job. Each job has a list in
 * order of preference, and the first entry that is both useful and launchable wins; the function
 * keeps no state between calls.
 */
#include "world/auto/robot_tactics.h"

#include "world/player/player_sample.h"
#include "world/skills/skill_ids.h"

using namespace skill;

namespace {

struct Option {
    int skillId;
    bool useful = true;
};

std::optional<int> firstPossible(const FightSituation& now, std::initializer_list<Option> options) {
    for (const Option& option : options) {
        if (option.useful && now.isAble(option.skillId)) return option.skillId;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> chooseRobotSkill(const FightSituation& now) {
    if (now.job == kWarrior) {
        // A single monster nearby is not enough; the sweep is considered from two on.
        const bool surrounded = now.monstersAroundPlayer > 1;
        return firstPossible(now, {{kBlazingBlade}, {kSunderWave}, {kCrescentSweep, surrounded}, {kThrust}})
            .value_or(kPlainAttack);
    }
    if (now.job == kWizard && now.knowsSkills) {
        const bool pack = now.monstersAroundTarget > 0;
        // May come back empty, unlike the warrior's list, and the robot then goes idle.
        return firstPossible(now, {{kMagicShield, !now.hasShield},
                                   {kMeteorShower, pack},
                                   {kIceStorm, pack},
                                   {kFlameBurst, pack},
                                   {kThunderbolt},
                                   {kFireball}});
    }
    if (now.job == kTaoist && now.knowsSkills) {
        return firstPossible(now, {{kSummon, !now.hasSummon},
                                   {kVenom, now.targetLacksPoison},
                                   {kHolyArmour, !now.hasHolyArmour},
                                   {kSpiritTalisman}});
    }
    // Reached by a wizard or taoist without any learned skill, and by any other job.
    return kPlainAttack;
}
