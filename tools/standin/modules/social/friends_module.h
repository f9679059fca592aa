// Friends, a blacklist and enemies for every role; players who accept, refuse, apply and write.
#pragma once

#include "standin/server/module.h"

namespace standin {

class FriendsModule : public Module {
public:
    explicit FriendsModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void tick(Player& player, float seconds) override;
};

}  // namespace standin
