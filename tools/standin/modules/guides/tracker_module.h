// Just enough of a brawl and an escort to work the activity tracker. Both start from the console.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TrackerModule : public Module {
public:
    explicit TrackerModule(Realm& realm);

    void onLeave(Player& player) override;
    void tick(Player& player, float seconds) override;

    static void startBrawl(Player& player, int seconds);
    static void setEscorting(Player& player, bool escorting);

private:
    void answer(Player& player, const Request& request);
};

}  // namespace standin
