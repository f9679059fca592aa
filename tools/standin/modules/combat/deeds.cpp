/*
 * Turns an accepted skill into timed effects on the battle. performSkill waits out the wind-up and
 * the flight, then land chooses the handler for the deed; performDash starts at once and schedules
 * itself again for each cell. Whatever happens later goes through Battle::after, whose callbacks
 * are handed the Battle when they run. They therefore keep ids, cells and numbers rather than
 * pointers to actors, and look the actors up again.
 */
#include "standin/modules/combat/deeds.h"

#include <fmt/format.h>

#include "standin/modules/world/stats.h"

namespace standin {
namespace {

enum MessageId {
    kDashStep = 6,
    kDashEnded = 7,
    kSpellOnMany = 632,
    kEffectAdded = 804,
    kEffectRemoved = 805
};

constexpr double kWindUpSeconds = 0.18;
constexpr double kFlightSecondsPerCell = 0.04;
constexpr double kDashStepSeconds = 0.08;
constexpr int kDashCells = 3;
constexpr int kRepelCells = 2;
constexpr int kBlastReach = 1;
constexpr int kSmiteReach = 6;
constexpr int kLingerSeconds = 8;
constexpr int kBlessingSeconds = 125;
constexpr int kMendingSeconds = 5;
constexpr uint32_t kPoisonedBit = 1U << 30;
constexpr int kFireWallEffect = 5;

// Kept in the player's state, so the numbering goes on from one spell to the next and a fire's
// removal can name the same id as its start.
struct Fires {
    int nextId = 700000;
};

void hurtAll(Battle& battle, Cell centre, int reach, int percent) {
    for (const Actor* foe : battle.foesAround(centre, reach)) battle.hurtFoe(foe->id, percent);
}

// Queues the calls together: 5 seconds gives one call after each of seconds 1 to 5, and none at
// once.
void everySecond(Battle& battle, int seconds, const Battle::Event& event) {
    for (int second = 1; second <= seconds; ++second) battle.after(second, event);
}

// A cross of five cells.
void setAlight(Battle& battle, Cell centre, int percent) {
    for (const Cell cell :
         {centre, neighbour(centre, 0), neighbour(centre, 2), neighbour(centre, 4), neighbour(centre, 6)}) {
        // One cast uses five ids, the first 700000 to 700004.
        const int id = battle.player().state<Fires>().nextId++;
        battle.player().send({kEffectAdded, id, kFireWallEffect, cell.x, cell.y});
        // Reach 0 hurts only foes found on this very cell at that second, so one that walks out
        // stops burning. At 40 percent, one that stays takes 8 times 40, or 320 percent.
        everySecond(battle, kLingerSeconds, [=](Battle& later) { hurtAll(later, cell, 0, percent); });
        battle.after(kLingerSeconds, [id](Battle& later) { later.player().send({kEffectRemoved, id}); });
    }
}

// Touches only the poison bit and leaves the rest of the status alone. A foe that is gone by the
// time the poison ends is skipped.
void markPoisoned(Battle& battle, int id, bool poisoned) {
    Actor* foe = battle.findFoe(id);
    if (!foe) return;
    foe->status = poisoned ? foe->status | kPoisonedBit : foe->status & ~kPoisonedBit;
    battle.scene.sendStatus(*foe);
}

void poison(Battle& battle, int id, int percent) {
    markPoisoned(battle, id, true);
    everySecond(battle, kLingerSeconds, [=](Battle& later) { later.hurtFoe(id, percent); });
    battle.after(kLingerSeconds, [id](Battle& later) { markPoisoned(later, id, false); });
}

void mend(Battle& battle, int percent) {
    battle.setBuff(kMendingBuff, kMendingSeconds);
    everySecond(battle, kMendingSeconds, [percent](Battle& later) {
        // A late portion must not lift a dead role above 0 hp: RevivalModule::revive ignores a
        // role that has any.
        if (!later.isRoleAlive()) return;
        Player& player = later.player();
        // The percentage is for the whole spell, so each second brings a fifth of it. With 1000
        // maxHp and 15 percent that is 150 / 5 = 30; fractions are dropped.
        player.state<Stats>().hp += abilitiesOf(player.role()).maxHp * percent / 100 / kMendingSeconds;
        sendHealth(player);
    });
}

void repel(Battle& battle, int percent) {
    for (Actor* foe : battle.foesAround(battle.scene.self().cell, 1)) {
        // Thrown first and hurt afterwards by id, so the pointer is not used once the damage is
        // done.
        battle.throwBack(*foe, kRepelCells);
        battle.hurtFoe(foe->id, percent);
    }
}

void smite(Battle& battle, int effect, int percent) {
    const Actor& self = battle.scene.self();
    std::string targets;
    for (const Actor* foe : battle.foesAround(self.cell, kSmiteReach)) targets += fmt::format("{}/", foe->id);
    // Each id is followed by a slash, so foes 12 and 15 give "12/15/". The effect sits in the
    // upper 16 bits of param3.
    battle.player().send({.id = kSpellOnMany, .recog = self.id, .param3 = effect << 16, .body = targets});
    hurtAll(battle, self.cell, kSmiteReach, percent);
}

void land(Battle& battle, const SkillKind& skill, Aim aim) {
    // Read on landing, so a level gained during the flight counts. The deed decides the unit: for
    // Veil at level 2, 10 + 2 * 5 = 20 is a number of seconds, not a percentage.
    const int power = battle.player().state<Training>().powerOf(skill);
    // clang-format off
    switch (skill.deed) {
        case Deed::Hit: return battle.hurtFoe(aim.targetId, power);
        case Deed::Sweep: return hurtAll(battle, battle.scene.self().cell, 1, power);
        case Deed::Blast: return hurtAll(battle, aim.cell, kBlastReach, power);
        case Deed::Repel: return repel(battle, power);
        case Deed::Burn: return setAlight(battle, aim.cell, power);
        case Deed::Poison: return poison(battle, aim.targetId, power);
        case Deed::Heal: return mend(battle, power);
        case Deed::Shield: return battle.setBuff(kShieldBuff, kBlessingSeconds, power);
        case Deed::Armour: return battle.setBuff(kArmourBuff, kBlessingSeconds, power);
        case Deed::Veil: return battle.setBuff(kVeilBuff, power);
        case Deed::Summon: return battle.summonGuardian(power);
        case Deed::SmiteAll: return smite(battle, skill.effect, power);
    }
    // clang-format on
}

void dashOn(Battle& battle, int direction, int cellsLeft) {
    Actor& self = battle.scene.self();
    const Cell next = neighbour(self.cell, direction);
    // Remembered before the throw, which moves them off the cell, so that they can still be hurt
    // if the dash ends here.
    const auto inTheWay = battle.foesAround(next, 0);
    for (Actor* foe : inTheWay) battle.throwBack(*foe, 1);
    // Asked after the throw, so a foe that was pushed clear does not stop the dash. With cellsLeft
    // at 0 the role stays put, but foes on the cell ahead are still thrown and hurt.
    const bool goesOn = cellsLeft > 0 && battle.isRoleAlive() && battle.scene.isFree(next);
    if (!goesOn) {
        const int power = battle.player().state<Training>().powerOf(*findSkill(kBullRush));
        for (const Actor* foe : inTheWay) battle.hurtFoe(foe->id, power);
        battle.scene.refreshView();
        return battle.player().send({kDashEnded, self.id, self.cell.x, self.cell.y, direction});
    }
    self.cell = next;
    battle.player().send({kDashStep, self.id, next.x, next.y, direction});
    // From 3 cells the count runs 3, 2, 1, 0: three steps, then the closing message 0.24 seconds
    // after the start.
    battle.after(kDashStepSeconds, [=](Battle& later) { dashOn(later, direction, cellsLeft - 1); });
}

}  // namespace

void performSkill(Battle& battle, const SkillKind& skill, Aim aim) {
    const double flight = kFlightSecondsPerCell * distance(battle.scene.self().cell, aim.cell);
    // The skill is held by reference and must outlive the delay, as the rows of the skill table
    // do. At a distance of 5 cells the wait is 0.18 + 5 * 0.04 = 0.38 seconds; a role that dies
    // meanwhile does nothing.
    battle.after(kWindUpSeconds + flight, [&skill, aim](Battle& later) {
        if (later.isRoleAlive()) land(later, skill, aim);
    });
}

void performDash(Battle& battle, int direction) {
    battle.scene.self().direction = direction;
    dashOn(battle, direction, kDashCells);
}

}  // namespace standin
