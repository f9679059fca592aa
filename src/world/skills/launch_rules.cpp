/*
 * Judges whether a skill can be launched in a given situation and which way the caster faces for
 * it. judgeLaunch finds the skill's row in kRules and passes the situation to the check that its
 * condition selects, which answers with a result and a direction. No state is changed and nothing
 * is sent: the message id and the requirement are plain data, handed out by findLaunchRule.
 */
#include "world/skills/launch_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "common/util/lookup.h"
#include "world/actors/direction.h"
#include "world/skills/skill_ids.h"

namespace skill {
namespace {

using enum LaunchCondition;
using enum NetRequirement;
using Cell = pathFind::PathPoint;

constexpr int kSpellRequest = 3017;
// Columns and rows are limited separately, so the reach is a rectangle of 11 by 15 cells with the
// caster in the middle.
constexpr int kFarShotColumns = 5;
constexpr int kFarShotRows = 7;
// Caps the range of a rule: a row with a range of 6 would still reach only 4 cells.
constexpr int kTableReach = 4;

constexpr LaunchRule strike(int effectId, int messageId) {
    return {effectId, messageId, 1, CloseCombat, LaunchAtOnce};
}

constexpr LaunchRule spell(int effectId, LaunchCondition condition) {
    return {effectId, kSpellRequest, 3, condition, WaitForConfirmation};
}

// clang-format off
const std::map<int, LaunchRule> kRules{
    {0, strike(0, 3014)},   {7, strike(5, 3018)},   {12, strike(13, 3019)},
    {25, strike(23, 3024)}, {26, strike(24, 3025)},
    {61, {53, 3042, 4, FarShotByTable, LaunchAtOnce}},
    {27, {25, kSpellRequest, 3, FarShotByTable, Dash}},

    {1, spell(1, FarShot)},   {6, spell(4, FarShot)},   {10, spell(8, FarShot)},
    {11, spell(9, FarShot)},  {13, spell(10, FarShot)}, {22, spell(20, FarShot)},
    {23, spell(21, FarShot)}, {33, spell(31, FarShot)}, {77, spell(19, FarShot)},

    {2, spell(2, NoTarget)},   {8, spell(6, NoTarget)},   {18, spell(16, NoTarget)},
    {24, spell(22, NoTarget)}, {30, spell(28, NoTarget)}, {31, spell(29, NoTarget)},
    {46, spell(18, NoTarget)}, {48, spell(15, NoTarget)}, {76, spell(29, NoTarget)},
    {78, spell(14, NoTarget)},
    {101, spell(9, NoTarget)}, {102, spell(9, NoTarget)}, {103, spell(9, NoTarget)},

    {15, spell(12, OptionalTarget)}, {19, spell(17, OptionalTarget)}, {29, spell(32, OptionalTarget)},
};
// clang-format on

// Beyond the neighbouring cells, an offset of one cell to the side still counts as straight ahead.
int sectorTowards(Cell from, Cell to) {
    // From (10,10) to (11,14) the column offset of 1 is dropped, so the direction is the one
    // towards (10,14).
    if (stepsBetween(from, to) > 1) {
        if (std::abs(to.x - from.x) == 1) to.x = from.x;
        if (std::abs(to.y - from.y) == 1) to.y = from.y;
    }
    return directionTowards(from, to).value_or(0);
}

// Mana is tested first, so a skill that is both too costly and cooling reports kNoMana.
std::optional<LaunchResult> whatHoldsBack(const Situation& now) {
    if (!now.enoughMana) return kNoMana;
    if (now.cooling) return kCooling;
    return std::nullopt;
}

// Mana and cool-down play no part in this verdict.
Verdict launchCondition_CloseCombatWithTarget(const Situation& now) {
    if (!now.target || *now.target == now.caster) return {kNoTarget, now.facing};
    if (stepsBetween(now.caster, *now.target) > 1) return {kNotAdjacent, now.facing};
    return {kReady, sectorTowards(now.caster, *now.target)};
}

Verdict launchCondition_FarShootWithTarget(int skillId, const Situation& now) {
    // Of the skills judged here, 22, 33 and 77 aim at the ground cell; for them a target actor
    // without a ground cell gives kNoTarget.
    const auto aim = std::ranges::count(kGroundSkills, skillId) > 0 ? now.ground : now.target;
    if (!aim) return {kNoTarget, now.facing};
    if (const auto obstacle = whatHoldsBack(now)) return {*obstacle, now.facing};
    const auto direction = directionTowards(now.caster, *aim);
    if (!direction) return {kNoTarget, now.facing};
    const bool inRange =
        std::abs(aim->x - now.caster.x) <= kFarShotColumns && std::abs(aim->y - now.caster.y) <= kFarShotRows;
    // Even out of range the direction points at the aim, whereas the check by table then keeps the
    // current facing.
    return {inRange ? kReady : kOutOfRange, *direction};
}

Verdict launchCondition_ImmediatelyNoTarget(const Situation& now) {
    return {kReady, now.facing};
}

// Fails only when an actor was named but no longer has a cell; with no name given the launch goes
// ahead.
Verdict launchCondition_ImmediatelyOptionTarget(const Situation& now) {
    return {now.targetNamed && !now.target ? kNoTarget : kReady, now.facing};
}

Verdict launchCondition_FarShootWithTargetEx(int range, const Situation& now) {
    if (!now.target) return {kNoTarget, now.facing};
    if (const auto obstacle = whatHoldsBack(now)) return {*obstacle, now.facing};
    const int distance = stepsBetween(now.caster, *now.target);
    // Skill 27 has a range of 3, so a distance of 3 is ready and 4 is out of range.
    if (distance == 0 || distance > std::min(range, kTableReach)) return {kOutOfRange, now.facing};
    return {kReady, sectorTowards(now.caster, *now.target)};
}

}  // namespace

const LaunchRule* findLaunchRule(int skillId) {
    return findOrNull(kRules, skillId);
}

Verdict judgeLaunch(int skillId, const Situation& now) {
    const LaunchRule* rule = findLaunchRule(skillId);
    if (!rule) return {kNoTarget, now.facing};
    switch (rule->condition) {
        case CloseCombat:
            return launchCondition_CloseCombatWithTarget(now);
        case FarShot:
            return launchCondition_FarShootWithTarget(skillId, now);
        case FarShotByTable:
            return launchCondition_FarShootWithTargetEx(rule->range, now);
        case OptionalTarget:
            return launchCondition_ImmediatelyOptionTarget(now);
        case NoTarget:
            break;
    }
    return launchCondition_ImmediatelyNoTarget(now);
}

// A distance of 0 gives the starting cell. The result is not compared with the map's bounds.
Cell cellAhead(Cell from, int direction, int distance) {
    const CellStep step = kDirectionSteps[static_cast<size_t>(direction) % kDirectionSteps.size()];
    return {from.x + step.columns * distance, from.y + step.rows * distance};
}

}  // namespace skill
