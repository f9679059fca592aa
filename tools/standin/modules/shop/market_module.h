// The players' market: others' offers in every category, one of them three pages long, and the role's own.
#pragma once

#include <vector>

#include "standin/modules/items/inventory.h"
#include "standin/server/module.h"

namespace standin {

class MarketModule : public Module {
public:
    struct Offer {
        int marketType = 0;
        Item item;
        int price = 0;  // in ingots
    };

    explicit MarketModule(Realm& realm);

private:
    void sendPage(Player& player, const Request& request);
    void search(Player& player, const Request& request);
    void sell(Player& player, const Request& request);
    void buy(Player& player, const Request& request);
    void withdraw(Player& player, const Request& request);
    void sendOwn(Player& player) const;

    std::vector<Offer> offers_;
};

}  // namespace standin
