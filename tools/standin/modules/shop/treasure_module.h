// The treasure hunt: the ring of prizes, draws paid in ingots or crystals, the prize bag that keeps what was
// won, the score that every draw earns, and the points store paid with it.
#pragma once

#include <vector>

#include "standin/server/module.h"

namespace standin {

// A role's state.
struct TreasureHunt {
    struct Prize {
        int type = 0;
        int count = 1;
        bool bound = false;
    };

    int score = 0;
    bool freeDrawLeft = true;  // the first single draw is free
    std::vector<Prize> bag;
    unsigned luck = 1;  // where the next prize falls
};

class TreasureModule : public Module {
public:
    explicit TreasureModule(Realm& realm);

    void onFirstEnter(Role& role) override;

private:
    void draw(Player& player, int topic);
    void announce(const Player& winner, int type);

    std::vector<std::pair<std::string, int>> luckyFinds_;  // name and item type, oldest first
};

}  // namespace standin
