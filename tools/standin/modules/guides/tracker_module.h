// The masked brawl, enough of it to work the activity tracker. It starts from the activity center or the
// console: the role is taken to the brawl's ground, the fight opens when the count-down to its start is over,
// and each masked fighter that the role fells scores a point.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TrackerModule : public Module {
public:
    explicit TrackerModule(Realm& realm);

    void onLeave(Player& player) override;
    void tick(Player& player, float seconds) override;

    void startBrawl(Player& player, int seconds);
    // While the role is in a brawl, its kills count for the brawl alone.
    static bool inBrawl(Player& player);

private:
    void answer(Player& player, const Request& request);
    void endBrawl(Player& player);
    void openFight(Player& player);
    void addFighter(Player& player);
};

}  // namespace standin
