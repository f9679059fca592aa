// The caravan escort: a cart that walks a road while its escort stays near, robbers half-way, and a reward at
// the end. It starts from the activity center or the console, in the fields.
#pragma once

#include "standin/server/module.h"

namespace standin {

class EscortModule : public Module {
public:
    explicit EscortModule(Realm& realm);

    void onLeave(Player& player) override;
    void tick(Player& player, float seconds) override;

    // From a safe map the role goes to the fields first. Does nothing while a cart is on its way.
    void start(Player& player) const;
    // The carts that this role has brought to the end of their road.
    static int escortsDone(Player& player);

private:
    void answer(Player& player, const Request& request);
};

}  // namespace standin
