// Using many of a stack at once, breaking a stack up, and the gift box of which the player keeps one item.
#pragma once

#include "standin/server/module.h"

namespace standin {

class BatchModule : public Module {
public:
    explicit BatchModule(Realm& realm);

    // The answer to a chest's offer, "box:choice", where the box is the chest's item id: gives the chosen
    // gift and takes the chest.
    static void giveChoice(Player& player, const Request& request);
};

}  // namespace standin
