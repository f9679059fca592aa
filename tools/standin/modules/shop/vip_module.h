// VIP levels, recharge tiers and the first-recharge gift. Nothing is paid here: the console credits a
// recharge.
#pragma once

#include <set>

#include "standin/server/module.h"

namespace standin {

// A role's state.
struct Recharges {
    enum Gift { kNotEarned, kReady, kTaken };

    int ingots = 0;  // in all, without bonuses
    // Credited and not yet collected.
    int waitingIngots = 0;
    int waitingBonus = 0;
    int orders = 0;
    std::set<int> usedTiers;  // counted from 1
    Gift gift = kNotEarned;
};

class VipModule : public Module {
public:
    explicit VipModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;
};

}  // namespace standin
