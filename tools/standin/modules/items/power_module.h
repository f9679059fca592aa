// The power grade: points that come with time, and the grades they buy.
#pragma once

#include "standin/server/module.h"

namespace standin {

class PowerModule : public Module {
public:
    explicit PowerModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;

private:
    void advance(Player& player, const Request& request);
};

}  // namespace standin
