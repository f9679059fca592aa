// Brings the maps to life: herds that wander, two townsfolk on their rounds, and a few things lying about.
#pragma once

#include <random>
#include <set>
#include <string>
#include <utility>

#include "standin/modules/world/scene.h"
#include "standin/server/module.h"

namespace standin {

// A role's state: while it is set, the maps that the role comes to are left without their herds.
struct WithoutHerds {
    bool on = false;
};

// A role's state: the monsters, by map code and species, that neither their herds nor a respawn bring back
// for now, as a slain field boss until its time to rise.
struct HeldBack {
    std::set<std::pair<std::string, std::string>, std::less<>> monsters;

    bool holds(std::string_view map, std::string_view species) const {
        return monsters.contains(std::pair{std::string(map), std::string(species)});
    }
};

class CrowdModule : public Module {
public:
    explicit CrowdModule(Realm& realm);

    void tick(Player& player, float seconds) override;

private:
    void populate(Player& player);
    void wander(Scene& scene, Actor& monster);
    Cell somewhereNear(Cell centre, int reach);

    std::minstd_rand dice_;
};

}  // namespace standin
