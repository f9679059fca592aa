// Answers the role's attacks and spells, lets monsters hit back, and rewards their deaths.
#pragma once

#include <functional>
#include <vector>

#include "standin/modules/world/actor.h"
#include "standin/server/module.h"

namespace standin {

class Battle;

// Every actor with a species can be fought. It comes back at its home, unless that is {0, 0}.
class CombatModule : public Module {
public:
    using KillListener = std::function<void(Player&, const Actor& monster)>;

    explicit CombatModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;

    void onKill(KillListener listener) { killListeners_.push_back(std::move(listener)); }

private:
    void reward(Battle& battle, const Actor& monster);

    std::vector<KillListener> killListeners_;
};

}  // namespace standin
