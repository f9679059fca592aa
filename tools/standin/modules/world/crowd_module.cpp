/*
 * Fills a map with monsters, gold and strolling townsfolk when a role arrives, then moves them on
 * every tick. Arrival clears the role's plans and adds the actors; the tick gives each mover a
 * plan, keyed by actor id, and acts when its time has come. Strollers follow a fixed round of
 * stops, while monsters take random steps about their home. An actor that is dead or engaged is
 * passed over, its plan untouched.
 */
#include "standin/modules/world/crowd_module.h"

#include <fmt/format.h>

#include <array>

#include "standin/modules/social/townsfolk.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

constexpr int kAttack = 14;
constexpr int kHerdReach = 4;
constexpr int kWanderReach = 2;
constexpr double kPlayerStepSeconds = 0.3;
constexpr double kRestSeconds = 3;

// A scripted player in the town. It rests at each stop, and may first practise a blow.
struct Stroller {
    Actor actor;
    std::array<Cell, 4> stops;
    bool practises = false;
};

// Built once, on the first call. The ids are fixed because tick uses them to match an actor in the
// scene to its round. Seraphine must be in the townsfolk table, as her guild is read straight from
// the entry found.
const std::vector<Stroller>& strollers() {
    static const std::vector<Stroller> all{
        {.actor = {.id = 800001,
                   .kind = ActorKind::Player,
                   .name = "Seraphine",
                   .look = 5,
                   .level = levelOf("Seraphine", 1),
                   .hp = 1250,
                   .maxHp = 1250,
                   .sex = 1,
                   .weapon = 8,
                   .wings = 2,
                   .guild = std::string(findTownsman("Seraphine")->guild)},
         .stops = {{{33, 34}, {30, 38}, {24, 35}, {29, 36}}}},
        {.actor = {.id = 800002,
                   .kind = ActorKind::Player,
                   .name = "Torvald",
                   .look = 1,
                   .level = levelOf("Torvald", 1),
                   .hp = 820,
                   .maxHp = 1030,
                   .weapon = 4},
         .stops = {{{38, 36}, {45, 36}, {39, 37}, {34, 35}}},
         .practises = true},
    };
    return all;
}

// A fresh plan is due at once, since its time is 0, and heads for the first stop.
struct Plan {
    double nextMove = 0;  // in the realm's time
    size_t stop = 0;
};

struct Plans {
    std::map<int, Plan> byActor;
};

// No owner is set, so the coins are for anyone.
void dropGold(Scene& scene, Cell near) {
    constexpr int kGoldIcon = 88, kCoins = 50;
    scene.add({.kind = ActorKind::Drop,
               .name = "Gold Coins",
               .cell = scene.freeCellNear(near, ActorKind::Drop),
               .look = kGoldIcon,
               .amount = kCoins});
}

// Returns the seconds until its next move.
double stroll(Scene& scene, Actor& actor, const Stroller& stroller, Plan& plan) {
    const Cell stop = stroller.stops[plan.stop];
    // A stop that somebody else occupies, or a step that fails, counts as the end of this leg. The
    // stroller then turns to its next stop instead of waiting for the cell to clear.
    if ((actor.cell == stop || scene.isFree(stop)) && scene.stepTowards(actor, stop))
        return kPlayerStepSeconds;
    if (stroller.practises)
        scene.tell(actor, {kAttack, actor.id, actor.cell.x, actor.cell.y, actor.direction});
    // The round closes on itself: after stop 3 comes (3 + 1) % 4 = 0.
    plan.stop = (plan.stop + 1) % stroller.stops.size();
    return kRestSeconds;
}

}  // namespace

CrowdModule::CrowdModule(Realm& realm) : Module(realm) {
    realm.module<WorldModule>().onArrival([this](Player& player) { populate(player); });
    // The words are joined again because species names may hold spaces, as "Goblin Chief" does. An
    // unknown name adds nothing.
    command("spawn", "SPECIES: puts a monster beside the role",
            [](Player& player, const base::Fields& words) {
                Scene scene(player);
                const Species* species = findSpecies(fmt::to_string(fmt::join(words, " ")));
                if (species) scene.add(makeMonster(*species, scene.freeCellNear(scene.self().cell)));
            });
    command("coins", "drops gold beside the role", [](Player& player, const base::Fields&) {
        Scene scene(player);
        dropGold(scene, scene.self().cell);
    });
}

void CrowdModule::populate(Player& player) {
    Scene scene(player);
    // Strollers keep their ids between visits, so an old plan would send them on from the middle
    // of their round.
    player.state<Plans>().byActor.clear();
    for (const Herd& herd : herds()) {
        if (herd.map != scene.map().code || player.state<WithoutHerds>().on) continue;
        // Holding a species back removes its monsters but not the herd's gold, which still drops
        // at the centre. WithoutHerds, by contrast, leaves out both.
        const bool held = player.state<HeldBack>().holds(herd.map, herd.species);
        for (int i = 0; i < herd.count && !held; ++i) {
            // The first monster gets the centre itself, so a herd of one, such as a boss, appears
            // there or at a free cell near it.
            const Cell wanted = i == 0 ? herd.centre : somewhereNear(herd.centre, kHerdReach);
            scene.add(makeMonster(*findSpecies(herd.species), scene.freeCellNear(wanted)));
        }
        dropGold(scene, herd.centre);
    }
    if (scene.map().code != kTown) return;
    for (const Stroller& stroller : strollers()) {
        // The shared list is constant, so each scene receives its own copy to move about.
        Actor actor = stroller.actor;
        actor.cell = scene.freeCellNear(stroller.stops.front());
        scene.add(actor);
    }
}

void CrowdModule::tick(Player& player, float) {
    Scene scene(player);
    const double now = realm().time();
    for (auto& [id, actor] : scene.actors()) {
        const auto stroller =
            std::ranges::find(strollers(), id, [](const Stroller& s) { return s.actor.id; });
        const bool strolls = stroller != strollers().end();
        // Without a species or a round, as with NPCs, drops and portals, an actor stays where it
        // is.
        if (!(strolls || actor.species) || !actor.isAlive() || actor.engaged) continue;
        const auto pause = [&] {
            // A monster waits between 0.7 and 5.7 seconds, which keeps a herd from moving in step.
            return kMonsterStepSeconds + std::uniform_real_distribution(0.0, 5.0)(dice_);
        };
        auto [entry, isNew] = player.state<Plans>().byActor.try_emplace(id);
        Plan& plan = entry->second;
        if (now < plan.nextMove) continue;
        if (strolls) {
            plan.nextMove = now + stroll(scene, actor, *stroller, plan);
        } else {
            // On its first turn a monster only draws a pause; otherwise the whole herd would step
            // together right after arrival.
            if (!isNew) wander(scene, actor);
            plan.nextMove = now + pause();
        }
    }
}

void CrowdModule::wander(Scene& scene, Actor& monster) {
    // The target is drawn around home and not around the present cell, so repeated wandering does
    // not carry the monster off.
    scene.stepTowards(monster, somewhereNear(monster.home, kWanderReach));
}

// The cell may be blocked or off the map, so callers must still look for a free one or let the
// step fail. The dice are never seeded and draw the same sequence in every run.
Cell CrowdModule::somewhereNear(Cell centre, int reach) {
    std::uniform_int_distribution offset(-reach, reach);
    return {centre.x + offset(dice_), centre.y + offset(dice_)};
}

}  // namespace standin
