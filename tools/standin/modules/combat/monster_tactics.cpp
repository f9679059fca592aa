/*
 * Decides what the guardian and the engaged monsters do next. moveFighters passes over those whose
 * next turn still lies ahead and gives each of the others one action through guardRole or
 * fightRole, which return how long it takes. Those times are kept for each player. A blow is shown
 * at once, but its damage comes later through Battle::after, which works from ids because a
 * fighter may be gone by then.
 */
#include "standin/modules/combat/monster_tactics.h"

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/combat/battle.h"

namespace standin {
namespace {

enum MessageId { kAttack = 14, kMonsterSkill = 960 };

constexpr double kAttackSeconds = 1.6;
constexpr double kBlowLandsSeconds = 0.35;
constexpr int kPursuitReach = 12;
// From its home: a monster does not follow the role back to whoever gave the mission.
constexpr int kTerritoryReach = 14;
constexpr int kGuardReach = 7;
constexpr int kHeelReach = 2;

// The looks of the monsters that shoot, and the effects that they shoot with.
const std::map<int, int> kEffectOfLook{{7, 9}, {9, 1}};
constexpr int kShootingReach = 4;

// Holds points in time on the clock of battle.now(), not durations. An actor without an entry may
// act at once.
struct Turns {
    std::map<int, double> nextByActor;
};

// Turns the actor first, so that the message carries the new direction. The damage is left to the
// caller.
void swing(Scene& scene, Actor& actor, Cell at) {
    actor.direction = directionTowards(actor.cell, at);
    scene.tell(actor, {kAttack, actor.id, actor.cell.x, actor.cell.y, actor.direction});
}

// Each returns the seconds until the actor's next turn.

double fightRole(Battle& battle, Actor& monster) {
    const Actor& role = battle.scene.self();
    const int gap = distance(monster.cell, role.cell);
    // A monster whose home is the default Cell has no territory and cannot stray. For others 14
    // cells from home is still allowed, 15 is not.
    const bool strayed = monster.home != Cell() && distance(monster.cell, monster.home) > kTerritoryReach;
    if (!battle.isRoleAlive() || battle.hasBuff(kVeilBuff) || gap > kPursuitReach || strayed) {
        monster.engaged = false;
        // With no delay the entry has run out by the next call, so a monster provoked again can
        // answer without waiting.
        return 0;
    }
    const auto effect = kEffectOfLook.find(monster.look);
    const bool shoots = effect != kEffectOfLook.end();
    // A monster on the role's own cell first moves to a free one beside it. Otherwise one with
    // look 7 shoots from 1 to 4 cells and walks at 5, while one that does not shoot must be at 1.
    if (gap == 0 || gap > (shoots ? kShootingReach : 1)) {
        battle.scene.stepTowards(monster, gap == 0 ? battle.scene.freeCellNear(role.cell) : role.cell);
        return kMonsterStepSeconds;
    }

    if (shoots) {
        battle.scene.tell(monster, {kMonsterSkill, monster.id, role.cell.x, role.cell.y, effect->second << 16,
                                    0, base::ByteWriter().i32(role.id).str()});
    } else {
        swing(battle.scene, monster, role.cell);
    }
    // The attacker is looked up again when the blow lands, so one that is no longer found deals
    // nothing. A species damage of 10 gives roll the bounds 10 and 15.
    battle.after(kBlowLandsSeconds, [id = monster.id](Battle& later) {
        if (const Actor* attacker = later.findFoe(id))
            later.hurtRole(*attacker,
                           later.roll(attacker->species->damage, attacker->species->damage * 3 / 2));
    });
    return kAttackSeconds;
}

double guardRole(Battle& battle, Actor& guardian) {
    const Cell master = battle.scene.self().cell;
    const auto foes = battle.foesAround(master, kGuardReach);
    // Takes only foes that are already engaged, so the guardian does not start a fight by itself.
    const auto foe = std::ranges::find_if(foes, &Actor::engaged);
    if (foe == foes.end()) {
        // Within two cells it stands still, yet the turn still costs the time of a step.
        if (distance(guardian.cell, master) > kHeelReach) battle.scene.stepTowards(guardian, master);
    } else if (distance(guardian.cell, (*foe)->cell) > 1) {
        battle.scene.stepTowards(guardian, (*foe)->cell);
    } else {
        swing(battle.scene, guardian, (*foe)->cell);
        battle.after(kBlowLandsSeconds,
                     [id = (*foe)->id](Battle& later) { later.hurtFoe(id, later.guardianPower()); });
        return kAttackSeconds;
    }
    return kMonsterStepSeconds;
}

}  // namespace

void moveFighters(Battle& battle) {
    auto& turns = battle.player().state<Turns>().nextByActor;
    // Must come before the loop, which takes an entry to mean that the actor is still waiting. It
    // also clears out the entries of actors that have gone.
    std::erase_if(turns, [&](const auto& turn) { return turn.second <= battle.now(); });
    const Actor* guardian = battle.guardian();
    for (auto& [id, actor] : battle.scene.actors()) {
        if (turns.contains(id)) continue;
        // The guardian is told by its address and needs no engaged flag, unlike the monsters.
        if (&actor == guardian) {
            turns[id] = battle.now() + guardRole(battle, actor);
        } else if (actor.engaged && battle.findFoe(id)) {
            turns[id] = battle.now() + fightRole(battle, actor);
        }
    }
}

}  // namespace standin
