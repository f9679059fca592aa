/*
 * Carries out a role's fights on state that is kept with the player, while Battle itself is a
 * short-lived handle made anew for each request or tick. Blows change hit points, tell the client
 * and put fallen monsters on a list that takeKills hands over later. Delayed effects wait in a
 * queue ordered by due time, and advance moves the clock and runs them. They are given a fresh
 * Battle when they run, so they must not capture the one that scheduled them.
 */
#include "standin/modules/combat/battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "standin/modules/combat/revival_module.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

enum MessageId {
    kPushedBack = 9,
    kDeath = 34,
    kDamage = 881,
    kCriticalHit = 896,
    kBuffState = 6026,
};

constexpr int kCriticalChance = 12;  // percent
constexpr int kBestRollDigits = 2;
constexpr int kGuardianLook = 4;
constexpr double kFallSeconds = 1;

// The bit of the role's status that shows a buff on its figure.
const std::map<int, uint32_t> kStatusOfBuff{
    {kShieldBuff, 1U << 20}, {kVeilBuff, 1U << 23}, {kArmourBuff, 1U << 24}};

Message deathMessage(const Actor& actor) {
    return {kDeath, actor.id, actor.cell.x, actor.cell.y, actor.direction};
}

}  // namespace

// Outlives the Battle objects that refer to it. Times are seconds on its own clock `now`, which
// moves in advance alone.
struct Battle::State {
    struct Buff {
        double endsAt;
        int protection;
    };

    double now = 0;
    // A multimap, because several events may fall due at the same moment.
    std::multimap<double, Event> events;
    std::map<int, Buff> buffs;
    std::vector<Actor> kills;
    int guardianId = 0;
    int guardianPower = 0;
    // Starts from the generator's default seed, so the same sequence of rolls comes up again for a
    // new state.
    std::mt19937 dice;
};

Battle::Battle(Player& player) : scene(player), player_(player), state_(player.state<State>()) {}

bool Battle::isRoleAlive() const {
    return player_.state<Stats>().hp > 0;
}

double Battle::now() const {
    return state_.now;
}

void Battle::after(double seconds, Event event) {
    state_.events.emplace(now() + seconds, std::move(event));
}

// Each due event is taken out of the queue before it runs, so it may schedule others or even clear
// the queue. One scheduled for no later than now still runs in this call.
void Battle::advance(float seconds) {
    state_.now += seconds;
    while (!state_.events.empty() && state_.events.begin()->first <= now())
        state_.events.extract(state_.events.begin()).mapped()(*this);
    // Ends at most one buff a call, since setBuff erases from the map being searched; another that
    // ran out at the same time goes on the next tick.
    const auto ended =
        std::ranges::find_if(state_.buffs, [&](auto& entry) { return entry.second.endsAt <= now(); });
    if (ended != state_.buffs.end()) setBuff(ended->first, 0);
}

// Buffs, kills and the clock are kept; just the queue is emptied.
void Battle::leaveMap() {
    state_.events.clear();
}

int Battle::roll(int low, int high) {
    // The distribution requires low <= high, so a reversed range such as 5 to 3 yields 5.
    return std::uniform_int_distribution(low, std::max(low, high))(state_.dice);
}

Actor* Battle::findFoe(int id) {
    Actor* actor = scene.find(id);
    // The species is what marks a monster: the guardian is added without one and so is never a
    // foe. A corpse still in the scene is refused too, which keeps it from being killed twice.
    return actor && actor->species && actor->isAlive() ? actor : nullptr;
}

// The pointers lead into the scene's own actors, so don't keep them beyond a removal.
std::vector<Actor*> Battle::foesAround(Cell centre, int reach) {
    std::vector<Actor*> foes;
    for (auto& [id, actor] : scene.actors()) {
        if (distance(actor.cell, centre) <= reach && findFoe(id)) foes.push_back(&actor);
    }
    return foes;
}

void Battle::hurtFoe(int id, int percent) {
    Actor* foe = findFoe(id);
    if (!foe) return;
    // The job picks one of three neighbouring attack ranges; one outside 0 to 2 is clamped to stay
    // among them.
    const Range attack = abilitiesOf(player_.role()).ranges[kAttack + std::clamp(player_.role().job, 0, 2)];
    const int strength = roll(attack.low, attack.high);
    const bool critical = roll(1, 100) <= kCriticalChance;
    // A strength of 20 at 150 percent gives 30, or 60 when critical. A hit deals at least 1.
    const int damage = std::max(strength * percent * (critical ? 2 : 1) / 100, 1);

    foe->hp = std::max(foe->hp - damage, 0);
    foe->engaged = true;
    scene.tell(*foe, {critical ? kCriticalHit : kDamage, id, damage,
                      strength == attack.high ? kBestRollDigits : 0, 0, scene.self().id});
    scene.sendHealth(*foe);
    if (foe->isAlive()) return;
    scene.tell(*foe, deathMessage(*foe));
    // A copy, so the kill can still be rewarded after the actor has left the scene.
    state_.kills.push_back(*foe);
}

void Battle::hurtRole(const Actor& attacker, int damage) {
    if (!isRoleAlive()) return;
    const Range defence = abilitiesOf(player_.role()).ranges[kDefence];
    // Half the defence roll is taken off, but a quarter of the blow gets through: 40 against a
    // roll of 30 leaves 25, against 70 it leaves 10 rather than 5.
    damage = std::max(damage - roll(defence.low, defence.high) / 2, damage / 4);
    // Buffs work one after another on what is left, so two of 50 percent turn 40 into 10, not 0.
    for (const auto& [id, buff] : state_.buffs) damage -= damage * buff.protection / 100;
    damage = std::max(damage, 1);

    player_.state<Stats>().hp -= damage;
    player_.send({kDamage, scene.self().id, damage, 0, 0, attacker.id});
    sendHealth(player_);
    if (!isRoleAlive()) fellRole(attacker);
}

// Buffs end through setBuff so that the client and the figure's status follow. The killer's name
// is copied into the event, as the actor may be gone a second later; leaving the map before then
// drops the offer.
void Battle::fellRole(const Actor& killer) {
    player_.send(deathMessage(scene.self()));
    while (!state_.buffs.empty()) setBuff(state_.buffs.begin()->first, 0);
    scene.remove(state_.guardianId);
    after(kFallSeconds, [name = killer.name](Battle& battle) { offerRevival(battle.player(), name); });
}

void Battle::throwBack(Actor& foe, int cells) {
    // Fixed before the first step, so the foe flies in a straight line. The first cell that is not
    // free stops it, and its position is sent even if it has not moved.
    const int away = directionTowards(scene.self().cell, foe.cell);
    for (; cells > 0 && scene.isFree(neighbour(foe.cell, away)); --cells)
        foe.cell = neighbour(foe.cell, away);
    scene.tell(foe, {kPushedBack, foe.id, foe.cell.x, foe.cell.y});
}

std::vector<Actor> Battle::takeKills() {
    return std::exchange(state_.kills, {});
}

// Negative seconds last for ever. Giving a buff again replaces its end and protection instead of
// adding to them.
void Battle::setBuff(int id, int seconds, int protection) {
    if (seconds == 0) {
        state_.buffs.erase(id);
    } else {
        state_.buffs[id] = {seconds < 0 ? HUGE_VAL : now() + seconds, protection};
    }
    player_.send({kBuffState, 0, id, seconds});
    if (const auto bit = kStatusOfBuff.find(id); bit != kStatusOfBuff.end()) {
        uint32_t& status = scene.self().status;
        status = seconds == 0 ? status & ~bit->second : status | bit->second;
        scene.sendStatus(scene.self());
    }
}

bool Battle::hasBuff(int id) const {
    return state_.buffs.contains(id);
}

// Rounds up, so 4.2 seconds are sent as 5 and a buff about to end never goes out as 0, which would
// mean its end. An endless one is sent as -1.
void Battle::sendBuffs() const {
    for (const auto& [id, buff] : state_.buffs)
        player_.send({kBuffState, 0, id, std::isinf(buff.endsAt) ? -1 : int(std::ceil(buff.endsAt - now()))});
}

Actor* Battle::guardian() {
    return scene.find(state_.guardianId);
}

// The client knows the creature for the role's own by the role's name in it.
void Battle::summonGuardian(int percent) {
    // One guardian at a time: the former one leaves before its id is overwritten.
    scene.remove(state_.guardianId);
    state_.guardianPower = percent;
    state_.guardianId = scene
                            .add({.name = fmt::format("{}'s Guardian", scene.self().name),
                                  .cell = scene.freeCellNear(scene.self().cell),
                                  .look = kGuardianLook,
                                  .level = player_.role().level})
                            .id;
}

int Battle::guardianPower() const {
    return state_.guardianPower;
}

}  // namespace standin
