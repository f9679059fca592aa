// A role's numbers, and the messages that report them. Change player.state<Stats>(), then send what changed.
#pragma once

#include <array>

#include "standin/server/player.h"

namespace standin {

struct Range {
    int low = 0;
    int high = 0;
};

// In the order of the properties message. The last three are the attack of job 0, 1 and 2.
enum Attribute { kDefence, kMagicDefence, kAttack, kMagic, kTao, kAttributeCount };

struct Abilities {
    std::array<Range, kAttributeCount> ranges{};
    int maxHp = 0;
    int maxMp = 0;
    int criticalRate = 0;
    int criticalDamage = 0;
};

struct Stats {
    int hp = 0;
    int mp = 0;
    int experience = 0;
    int vipLevel = 0;
    int pkValue = 0;
    // What each source ("equipment", "mount", ...) adds to the abilities of the role's level.
    std::map<std::string, Abilities> bonuses;

    // sendMoney
    int gold = 0;
    int ingots = 0;
    int battleMoney = 0;
    int boundGold = 0;

    // sendCurrencies
    int tokens = 0;
    int activityPoints = 0;
    int coupons = 0;
    int crystals = 0;
    int supremeScraps = 0;
    int artifactScraps = 0;
    int talismans = 0;
    int soul = 0;
    int merit = 0;
    int battleBlood = 0;
};

// Of the role's job and level, with all bonuses.
Abilities abilitiesOf(Role& role);
int fightPower(const Abilities& abilities);
int experienceToLeave(int level);
// Full health, and the purse of a new or a veteran role.
void stockStats(Role& role);

// Level, abilities, health, experience, VIP level, gold and ingots. Trims HP and MP to their maxima.
void sendProperties(Player& player);
void sendHealth(Player& player);
void sendMoney(Player& player);
void sendCurrencies(Player& player);
// Reports the gain, and raises the level and heals when it is enough.
void gainExperience(Player& player, int amount);

}  // namespace standin
