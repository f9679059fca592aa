// Just enough of a brawl to work the activity tracker. It starts from the activity center or the console.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TrackerModule : public Module {
public:
    explicit TrackerModule(Realm& realm);

    void onLeave(Player& player) override;
    void tick(Player& player, float seconds) override;

    static void startBrawl(Player& player, int seconds);

private:
    void answer(Player& player, const Request& request);
};

}  // namespace standin
