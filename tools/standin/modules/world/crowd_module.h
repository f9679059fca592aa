// Brings the maps to life: herds that wander, two townsfolk on their rounds, and a few things lying about.
#pragma once

#include <random>

#include "standin/modules/world/scene.h"
#include "standin/server/module.h"

namespace standin {

// A role's state: while it is set, the maps that the role comes to are left without their herds.
struct WithoutHerds {
    bool on = false;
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
