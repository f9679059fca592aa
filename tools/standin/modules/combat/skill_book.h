// The sample skills, and what a role has learned of them.
#pragma once

#include <map>
#include <span>

namespace standin {

enum SkillId {
    kPlainAttack = 0,
    kPowerStrike = 7,
    kBullRush = 27,
    kFirstNobleSkill = 101,
    kLastNobleSkill = 103,
};

// What a skill does with its power.
enum class Deed {
    Hit,       // percent of the role's attack, to the target
    Sweep,     // the same, to all around the role
    Blast,     // the same, to all around the cell aimed at
    Repel,     // a sweep that throws back
    Burn,      // percent a second, on the cells aimed at
    Poison,    // percent a second, to the target
    Heal,      // percent of the role's health
    Shield,    // percent of the damage taken
    Armour,    // likewise
    Veil,      // seconds
    Summon,    // percent of the role's attack, for the guardian
    SmiteAll,  // a hit on everything near the role
};

struct SkillKind {
    static constexpr int kTopLevel = 4;
    static constexpr int kAnyJob = -1;

    int id;
    int job;
    int effect;  // what the client plays
    Deed deed;
    int power;
    int powerPerLevel;
    int mana;
    int coolDownMs;
    int roleLevel;  // needed to learn it

    // Each job is given one skill, which then grows by itself.
    bool isStarter() const { return roleLevel == 1; }
    // Step 0 is learning it, and step n reaching level n.
    int roleLevelFor(int step) const { return roleLevel + 5 * step; }
    int pointsFor(int step) const { return (isStarter() ? 100 : 20 * roleLevel) * (step + 1); }
};

std::span<const SkillKind> skillKinds();
// Null for an unknown id.
const SkillKind* findSkill(int id);

// The role's state.
struct Training {
    bool knows(int skillId) const { return skillId == kPlainAttack || levels.contains(skillId); }
    int powerOf(const SkillKind& skill) const;

    std::map<int, int> levels;  // by skill, from 0
    int points = 0;
};

}  // namespace standin
