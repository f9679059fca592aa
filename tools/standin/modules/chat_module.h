// Echoes the player's chat, lets two townsfolk talk and answer privately, and serves links and horns.
#pragma once

#include "standin/server/module.h"

namespace standin {

class ChatModule : public Module {
public:
    explicit ChatModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;
};

}  // namespace standin
