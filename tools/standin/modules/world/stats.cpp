/*
 * Works out a role's abilities from job, level and bonuses, keeps its health within them and
 * reports the numbers to the client. Abilities are not stored but computed anew by abilitiesOf()
 * on each use, so a changed bonus counts at once. HP and MP are stored, and sendProperties() and
 * sendHealth() trim them before sending. gainExperience() joins these parts when a role rises in
 * level.
 */
#include "standin/modules/world/stats.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/bytes.h"

namespace standin {
namespace {

enum MessageId {
    kExperience = 44,
    kProperties = 52,
    kHealth = 53,
    kBoundGold = 55,
    kMoney = 653,
    kOtherCurrencies = 864,
    kForgeCurrencies = 951,
};

constexpr int kHighestLevel = 200;
constexpr std::array kHpPerLevel{30, 18, 24};  // by job
constexpr std::array kMpPerLevel{8, 24, 16};

// `job` indexes the tables and must be 0 to 2. Job 0 at level 10 gets 400 HP, 130 MP and an attack
// of 26 to 40.
Abilities abilitiesOfLevel(int job, int level) {
    Abilities abilities{.maxHp = 100 + level * kHpPerLevel[job], .maxMp = 50 + level * kMpPerLevel[job]};
    abilities.ranges[kDefence] = {level / 3, 1 + level / 2};
    abilities.ranges[kMagicDefence] = {level / 4, 1 + level / 2};
    abilities.ranges[kAttack] = {2 + level / 2, 4 + level};
    // For job 0 this is kAttack itself and replaces the line above. Jobs 1 and 2 keep the small
    // attack and get their own range besides.
    abilities.ranges[kAttack + job] = {6 + level * 2, 10 + level * 3};
    return abilities;
}

void heal(Role& role) {
    const Abilities abilities = abilitiesOf(role);
    role.state<Stats>().hp = abilities.maxHp;
    role.state<Stats>().mp = abilities.maxMp;
}

// Needed when a bonus has gone and the stored HP exceeds the new maximum. Returns the abilities so
// that callers need not compute them twice.
Abilities trimToAbilities(Role& role) {
    const Abilities abilities = abilitiesOf(role);
    Stats& stats = role.state<Stats>();
    stats.hp = std::clamp(stats.hp, 0, abilities.maxHp);
    stats.mp = std::clamp(stats.mp, 0, abilities.maxMp);
    return abilities;
}

}  // namespace

Abilities abilitiesOf(Role& role) {
    Abilities total = abilitiesOfLevel(std::clamp(role.job, 0, 2), role.level);
    for (const auto& [source, bonus] : role.state<Stats>().bonuses) {
        for (int i = 0; i < kAttributeCount; ++i) {
            total.ranges[i].low += bonus.ranges[i].low;
            total.ranges[i].high += bonus.ranges[i].high;
        }
        total.maxHp += bonus.maxHp;
        total.maxMp += bonus.maxMp;
        total.criticalRate += bonus.criticalRate;
        total.criticalDamage += bonus.criticalDamage;
    }
    return total;
}

// Job 0 at level 10 without bonuses: (400 + 130) / 2 = 265, and the ranges add up to 83, which
// gives 265 + 415 = 680.
int fightPower(const Abilities& abilities) {
    int power = (abilities.maxHp + abilities.maxMp) / 2;
    for (const Range& range : abilities.ranges) power += 5 * (range.low + range.high);
    return power;
}

int experienceToLeave(int level) {
    return 80 + 20 * level * level;
}

void stockStats(Role& role) {
    Stats& stats = role.state<Stats>();
    stats.gold = 1000;
    if (role.veteran) {
        // A third of the way to the next level: 34586 of 103760 at level 72.
        stats.experience = experienceToLeave(role.level) / 3;
        stats.vipLevel = 3;
        stats.gold = 2500000;
        stats.boundGold = 1200000;
        stats.ingots = 20000;
        stats.battleMoney = stats.tokens = stats.coupons = stats.crystals = 5000;
        stats.talismans = stats.soul = stats.merit = stats.battleBlood = 3000;
        stats.supremeScraps = stats.artifactScraps = 240;
        stats.activityPoints = 45;
    }
    // Reads the level and job, so both must be set before the role is stocked.
    heal(role);
}

void sendProperties(Player& player) {
    Role& role = player.role();
    // Trims the stored HP and MP first, so that the record below holds the corrected values.
    const Abilities abilities = trimToAbilities(role);
    const Stats& stats = player.state<Stats>();
    base::ByteWriter record;
    record.u16(role.level);
    for (const Range& range : abilities.ranges) record.u16(range.low).u16(range.high);
    record.i32(stats.hp).i32(stats.mp).i32(abilities.maxHp).i32(abilities.maxMp);
    record.u32(stats.experience).u32(experienceToLeave(role.level));

    Message message{kProperties, stats.gold, base::packWords(role.job, stats.vipLevel), stats.ingots,
                    stats.pkValue};
    // Agility, accuracy, critical rate, critical damage and fight power.
    message.records = {record.str(), fmt::format("0/0/{}/{}/{}", abilities.criticalRate,
                                                 abilities.criticalDamage, fightPower(abilities))};
    player.send(message);
}

void sendHealth(Player& player) {
    const Abilities abilities = trimToAbilities(player.role());
    const Stats& stats = player.state<Stats>();
    player.send({kHealth, player.role().id, stats.hp, stats.mp, abilities.maxHp, abilities.maxMp});
}

void sendMoney(Player& player) {
    const Stats& stats = player.state<Stats>();
    player.send({kBoundGold, 0, 0, stats.boundGold, stats.boundGold});
    player.send({kMoney, stats.gold, stats.ingots, 0, stats.battleMoney});
}

void sendCurrencies(Player& player) {
    const Stats& stats = player.state<Stats>();
    player.send({kOtherCurrencies, stats.tokens, stats.activityPoints, stats.coupons, stats.crystals, 0,
                 fmt::format("{}/{}", stats.supremeScraps, stats.artifactScraps)});
    player.send({kForgeCurrencies, stats.talismans, stats.soul, stats.merit, stats.battleBlood});
}

void gainExperience(Player& player, int amount) {
    Role& role = player.role();
    Stats& stats = player.state<Stats>();
    const int levelBefore = role.level;
    // 64 bits, so that a huge gain cannot overflow. A negative amount adds nothing to the total.
    int64_t total = int64_t{stats.experience} + std::max(amount, 0);
    // One gain can raise several levels. With 300 at level 1, 100 pays for level 1 and 160 for
    // level 2, which leaves 40 at level 3.
    while (total >= experienceToLeave(role.level) && role.level < kHighestLevel)
        total -= experienceToLeave(role.level++);
    if (role.level != levelBefore) {
        // A role that dies with its last blow stays dead.
        if (stats.hp > 0) heal(role);
        // Or the client would show what is left over as a second gain.
        stats.experience = 0;
        sendProperties(player);
    }
    // Matters at the highest level, where the loop stops with any surplus still in the total: the
    // bar stays full at 800080.
    stats.experience = int(std::min<int64_t>(total, experienceToLeave(role.level)));
    // Last, because the client measures its bar by the maximum of the latest properties.
    player.send({kExperience, stats.experience, amount});
}

}  // namespace standin
