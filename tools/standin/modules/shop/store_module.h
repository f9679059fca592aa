// Lists and sells the wares of every store, and counts down their limits.
#pragma once

#include <map>
#include <vector>

#include "standin/server/module.h"

namespace standin {

struct Ware {
    enum Limit { kNone, kEachPlayer, kWholeRealm };

    int type = 0;
    int price = 0;
    Limit limit = kNone;  // A limited ware is known by the first ten letters of its name.
    int stock = 0;
};

struct Shop {
    // Takes the sum from the player and reports it; false when the player has less.
    std::function<bool(Player&, int64_t sum)> charge;
    int shortfallCode = 0;  // of the refusal
    std::vector<Ware> wares;
};

class StoreModule : public Module {
public:
    explicit StoreModule(Realm& realm);

    // For the features that have a currency of their own.
    void addShop(int tag, Shop shop) { shops_[tag] = std::move(shop); }

private:
    // How many have been bought, by shop tag and item type.
    struct Sales {
        std::map<std::pair<int, int>, int> counts;
    };

    void sendPage(Player& player, int tag, int page);
    void sell(Player& player, const Request& request);
    int& sold(Player& player, int tag, const Ware& ware);

    std::map<int, Shop> shops_;
    Sales realmSales_;
};

}  // namespace standin
