// Trading with Seraphine: she accepts a request, answers every step, puts in items and ingots of her own,
// locks when the role locks, and confirms when it confirms. The console makes her ask, cancel, refuse or
// fail.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TradeModule : public Module {
public:
    explicit TradeModule(Realm& realm);

    void tick(Player& player, float seconds) override;

private:
    void answer(Player& player, const Request& request);
    void putIn(Player& player, const Request& request);
    void takeBack(Player& player, const Request& request);
    void offerMoney(Player& player, const Request& request);
    void lock(Player& player, const Request& request);
    void complete(Player& player);
};

}  // namespace standin
