/*
 * Holds the fixed table of skills and works out how strong one is for a given role. The rows are
 * constants that last as long as the program, so the pointers from findSkill and the span from
 * skillKinds can be kept across delays. powerOf joins a row with the level found in the role's
 * Training.
 */
#include "standin/modules/combat/skill_book.h"

#include <algorithm>

namespace standin {
namespace {

using enum Deed;
// Differs from the jobs 0, 1 and 2, so the training module's judge refuses to raise these rows for
// points.
constexpr int kAny = SkillKind::kAnyJob;

// The numbers match the texts of assets/common/tables/skills_info.xml.
// clang-format off
constexpr SkillKind kSkills[] = {
    // id  job effect deed   power step mana cool-down level
    {0,   kAny, 0,   Hit,      100,  0,  0,     0,  0},

    {7,   0,    5,   Hit,      120, 15,  0,     0,  1},
    {12,  0,    13,  Hit,      110, 15,  0,   200,  3},
    {25,  0,    23,  Sweep,     80, 10,  4,  1500, 14},
    {27,  0,    25,  Hit,       50, 10,  8,  4000, 20},
    {26,  0,    24,  Hit,      200, 25, 10,  7000, 28},
    {61,  0,    53,  Hit,      180, 25, 14,  9000, 36},

    {1,   1,    1,   Hit,      110, 15,  3,   400,  1},
    {11,  1,    9,   Hit,      150, 20,  7,   900,  5},
    {8,   1,    6,   Repel,     30, 10,  6,  3000, 10},
    {23,  1,    21,  Blast,    100, 15, 12,  2000, 14},
    {22,  1,    20,  Burn,      40, 10, 16,  6000, 20},
    {31,  1,    29,  Shield,    20,  5, 20,  5000, 24},
    {33,  1,    31,  Blast,    130, 20, 22,  4000, 30},
    {77,  1,    19,  Blast,    180, 25, 30,  9000, 36},

    {13,  2,    10,  Hit,      115, 15,  3,   400,  1},
    {2,   2,    2,   Heal,      15,  5,  6,  3000,  3},
    {6,   2,    4,   Poison,    20,  5,  5,  2000,  8},
    {15,  2,    12,  Armour,    10,  5, 12,  5000, 14},
    {18,  2,    16,  Veil,      10,  5, 10, 20000, 20},
    {30,  2,    28,  Summon,    50, 10, 24,  8000, 24},
    {29,  2,    32,  Heal,      35,  5, 26, 10000, 36},

    {101, kAny, 101, SmiteAll, 300,  0,  0, 30000, 50},
    {102, kAny, 102, SmiteAll, 300,  0,  0, 30000, 50},
    {103, kAny, 103, SmiteAll, 300,  0,  0, 30000, 50},
};
// clang-format on

}  // namespace

std::span<const SkillKind> skillKinds() {
    return kSkills;
}

const SkillKind* findSkill(int id) {
    // Searches by id from the top, so the rows may stand in any order, but an id used twice would
    // hide the later row.
    const auto* found = std::ranges::find(kSkills, id, &SkillKind::id);
    return found == std::end(kSkills) ? nullptr : found;
}

int Training::powerOf(const SkillKind& skill) const {
    // A skill without a level counts as level 0, which suits the plain attack. Skill 12 at level 3
    // gives 110 + 3 * 15 = 155.
    const auto level = levels.find(skill.id);
    return skill.power + (level == levels.end() ? 0 : level->second * skill.powerPerLevel);
}

}  // namespace standin
